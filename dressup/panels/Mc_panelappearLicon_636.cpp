/*
 * Builds the bar's background and one button per entry of dressup::CATEGORIES, all with the same
 * horizontal keys, so they move as one. Frames 1, 3 and 5 stop, while 2 and 4 play on.
 */
#include "dressup/panels/Mc_panelappearLicon_636.hpp"

#include "dressup/DressupItems.hpp"
#include "dressup/Dressup_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"

namespace {
// The bar's captions and colors, in the order of dressup::CATEGORIES.
struct IconArt {
  const char* caption;
  std::uint32_t color;
};
// Paired with CATEGORIES by index: adding or reordering a category there needs the same change
// here, since the loop below counts by CATEGORIES.
constexpr IconArt ICON_ART[] = {{"Doctor's\ndresses", 0x80CBC4},
                                {"Fancy\ndresses", 0xF48FB1},
                                {"Caps", 0xFFE082},
                                {"Masks", 0x90CAF9},
                                {"Tools", 0xBCAAA4}};
}  // namespace

Mc_panelappearLicon_636::Mc_panelappearLicon_636() {
  using namespace art;
  stop();
  frames(GONE);
  label(END, "end");
  label(GOBACK, "goback");
  place("barBg", rt::Look::round({-62, -205, 124, 410}, color::panel), IN, GOBACK)
      .at(IN, {-70, 0})
      .at(END, {0, 0})
      .at(GOBACK, {-70, 0});
  for (int i = 0; i < int(dressup::CATEGORIES.size()); ++i) {
    // Five rows 80 apart, centered on 0: -160, -80, 0, 80, 160.
    const double y = -160 + 80 * i;
    auto look =
        captioned(rt::Look::round(box(108, 66), ICON_ART[i].color), ICON_ART[i].caption, 15);
    place(std::string(dressup::CATEGORIES[i].icon), button(look), IN, GOBACK)
        .at(IN, {-70, y})
        .at(END, {0, y})
        .at(GOBACK, {-70, y});
  }
  action(1, [this] { stop(); });
  action(END, [this] { stop(); });
  action(GONE, [this] {
    stop();
    if (auto* screen = ownerAs<Dressup_GamePlay>(1)) screen->afterIconPanel();
  });
}
