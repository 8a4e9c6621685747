/*
 * Builds the upgrade screen's three clips from placeholder shapes and registers them by class.
 * Item and badge rest on frame 1 through a frame action, until the screen sends them on to their
 * last frame, where a second action holds them. The bar line is stopped in its constructor and is
 * moved by jumping to an item key.
 */
#include "hub/upgrade/UpgradeClips.hpp"

#include <string>

#include "hub/day/UpgradeTable.hpp"
#include "hub/floor/clips/hud/HudClips.hpp"
#include "shell/art/Placeholder.hpp"

namespace {
constexpr std::uint32_t kLocked = 0xBDBDBD;
}  // namespace

UpgradeItem_GamePlay::UpgradeItem_GamePlay(std::string_view caption, std::uint32_t color) {
  using namespace art;
  mouseChildren = false;
  frames(UPDATED);
  label(UPDATED, "updated");
  const std::string name(caption);
  place("look", shape(captioned(rt::Look::round(box(104, 60), kLocked), name, 13, 0x616161)), 1, 1);
  // The unlock: a ring of stars opens out while the new look grows past its size and settles.
  for (int i = 0; i < 4; ++i) {
    // The index picks the corner: star 0 flies to (-62, -40), star 3 to (62, 40).
    const double dx = (i % 2 ? 1 : -1) * 62.0, dy = (i < 2 ? -1 : 1) * 40.0;
    place("star" + std::to_string(i),
          shape(captioned(rt::Look::ellipse(box(20, 20), color::gold), "*", 13)), 2, UPDATED - 1)
        .at(2, {0, 0, 0.3, 0.3})
        .at(UPDATED - 1, {dx, dy, 1, 1, 180, 0});
  }
  // The name "look" is used again, so the colored picture takes over the grey one's place from
  // frame 2. It overshoots to 1.2 at frame 10 and settles at frame 14.
  place("look", shape(captioned(rt::Look::round(box(104, 60), color), name, 13)), 2, UPDATED)
      .at(2, {0, 0, 0.3, 0.3})
      .at(10, {0, 0, 1.2, 1.2})
      .at(UPDATED - 2, {});
  action(1, [this] { stop(); });
  action(UPDATED, [this] { stop(); });
}

UpgradeBadge_GamePlay::UpgradeBadge_GamePlay() {
  using namespace art;
  mouseChildren = false;
  frames(FREE);
  label(FREE, "free");
  place("heart", shape(rt::Look::ellipse(box(70, 28), color::pink)), 1, 1);
  place("smilyTxt", text("", {-35, -12, 70, 24}, {15, color::ink, true}), 1, 1);
  place("got",
        shape(captioned(rt::Look::round(box(70, 28), color::play), "Got it!", 14, color::white)),
        FREE, FREE);
  action(1, [this] { stop(); });
  action(FREE, [this] { stop(); });
}

UpgradeBarline_GamePlay::UpgradeBarline_GamePlay() {
  using namespace art;
  mouseEnabled = false;
  mouseChildren = false;
  stop();
  // Frame 1 carries no mark, so row n of the table lies on frame n + 2. The label is the row's
  // item key, by which the screen jumps.
  frames(int(day::UPGRADE_TABLE.size()) + 1);
  for (int n = 0; n < int(day::UPGRADE_TABLE.size()); ++n) {
    const auto& row = day::UPGRADE_TABLE[std::size_t(n)];
    const int frame = n + 2;
    label(frame, std::string(row.item));
    // Scales the threshold to the bar's length: half of HeartBar::END puts the mark at 85 of 170.
    const double x = BAR_WIDTH * row.threshold / HeartBar::END;
    place("mark", shape(rt::Look::rect({-2, -6, 4, 28}, color::ink)), frame, frame).pos(x, 0);
  }
}

void registerUpgradeSymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, UpgradeItem_GamePlay, UpgradeBadge_GamePlay, UpgradeBarline_GamePlay);
}
