/*
 * Builds a panel's content from the category table: category c gets frame 2 + c, filled with icons
 * and check marks. An item's name leads to its family, and the family to the icon class.
 * Background and close button are placed once from frame 2, and both sides share the constructor.
 */
#include "dressup/panels/PanelContents.hpp"

#include "dressup/DressupItems.hpp"
#include "dressup/icons/ItemIcon.hpp"
#include "dressup/icons/mark_579.hpp"
#include "shell/art/Placeholder.hpp"

namespace dressup {

namespace {

template <class T>
rt::Factory made() {
  return [] { return std::shared_ptr<rt::DisplayObject>(rt::make<T>()); };
}

// Takes a tool number from 1 to 10; the table's order is the numbering, so tool 2 gives
// handdd_631. The factories are made on the first call and then reused.
rt::Factory toolIconOf(int number) {
  static const rt::Factory icons[] = {made<Mc_tool1_Dressup>(), made<handdd_631>(),
                                      made<Mc_tool3_Dressup>(), made<Mc_tool4_Dressup>(),
                                      made<Mc_tool5_Dressup>(), made<Mc_tool6_Dressup>(),
                                      made<Mc_tool7_Dressup>(), made<doll_620>(),
                                      made<Mc_tool9_Dressup>(), made<siser_622>()};
  return icons[number - 1];
}

// The icon clip of an item's family.
rt::Factory iconOf(const std::string& item) {
  // The result is read at once, so `item` must be a name that itemNamed finds.
  auto it = itemNamed(item);
  switch (it->family) {
    case Family::DocDress: return made<hangledresss_564>();
    case Family::FancyDress: return made<hangledresss2_587>();
    case Family::Cap: return made<Mc_hat_610>();
    case Family::EyeMask: return made<mc_swimgoglecopy_608>();
    case Family::MouthMask: return made<tly_maskcopy_609>();
    default: return toolIconOf(it->number);
  }
}

constexpr double ICON_TOP = 95;
constexpr double ICON_STEP = 70;

}  // namespace

PanelContent::PanelContent(int firstItem, const std::string& closeButton) {
  using namespace art;
  stop();
  const int categoryFrames = int(CATEGORIES.size());
  frames(1 + categoryFrames);
  place("panelBg", rt::Look::round({-60, 55, 120, 410}, color::panel), 2, 0);
  for (int c = 0; c < categoryFrames; ++c) {
    const int frame = 2 + c;
    label(frame, std::string(CATEGORIES[c].icon));
    const auto items =
        numberedItems(CATEGORIES[c].itemStem, firstItem, firstItem + ITEMS_PER_PANEL - 1);
    for (int k = 0; k < int(items.size()); ++k) {
      // Rows run down from 95 in steps of 70: 95, 165, 235, 305, 375.
      const double y = ICON_TOP + ICON_STEP * k;
      place(items[k], iconOf(items[k]), frame, frame).pos(0, y);
      place(items[k] + "Chk", made<mark_579>(), frame, frame).pos(40, y - 22);
    }
  }
  place(closeButton,
        button(captioned(rt::Look::round(box(96, 34), color::red), "Close", 15, color::white)), 2,
        0)
      .pos(0, 440);
  // Includes the empty frame 1, so the content stays at whichever frame it is sent to.
  for (int f = 1; f <= 1 + categoryFrames; ++f) action(f, [this] { stop(); });
}

}  // namespace dressup

UIpanaldressupL_624::UIpanaldressupL_624() : PanelContent(1, "btnPanelClose1") {}
UIpanaldressupR_555::UIpanaldressupR_555() : PanelContent(6, "btnPanelClose2") {}
