// Putting items on Tolly by dragging them from the panels: what a release over her or
// elsewhere does, and the rules between items, as before/after outfits.

#include <gtest/gtest.h>

#include "dressup/DressupItems.hpp"
#include "dressup/DressupTest.hpp"
#include "heroine/Tolly_Dressup.hpp"

namespace dressup_testing {
namespace {

// The category icon that shows an item.
std::string categoryOf(const std::string& item) {
  // Matches by the beginning of the name and returns the first category that fits. An item that
  // fits no stem gives an empty icon name.
  for (const auto& c : dressup::CATEGORIES)
    if (item.starts_with(c.itemStem)) return std::string(c.icon);
  return {};
}

// Each drag needs the panel that holds the item, so the tests name only the item and let open()
// find the category. putOn and showScreen are run again for every case in a loop, so no case
// inherits the outfit of the one before.
class DressupWearingTest : public DressupTest {
 protected:
  void open(const std::string& item) { openCategory(categoryOf(item)); }
};

// One item of each kind, released over Tolly and elsewhere.
const std::vector<std::string> kOneOfEachKind{"docDress2", "fancyDress7", "cap4",  "mask3",
                                              "mask8",     "tool1",       "tool2", "tool4",
                                              "tool6",     "tool10"};

TEST_F(DressupWearingTest, AnItemReleasedOverTollyIsWornAndMarked) {
  for (const auto& item : kOneOfEachKind) {
    SCOPED_TRACE(item);
    putOn(Outfit{});
    showScreen();
    open(item);
    dragOntoTolly(item);
    const auto o = currentOutfit();
    // The list mixes all kinds, so the item may turn up in any of the four places. Which place is
    // right, and what happens to the others, is left to the rules test below.
    EXPECT_TRUE(o.dress == item || o.cap == item || o.mask == item || o.tool == item) << o;
    EXPECT_EQ(screen->markOf(item)->currentLabel(), "check");
    auto icon = screen->iconOf(item);
    EXPECT_FALSE(icon->mouseEnabled) << "a worn item's icon answers only through its hit area";
    // The two mouse flags swap when an item is put on: the icon itself stops answering and its
    // children start to. A plain icon has them the other way round, as the next test expects, and
    // a mix of the two would let a worn item be dragged or a plain one be taken off.
    EXPECT_TRUE(icon->mouseChildren);
    EXPECT_EQ(clip(dressup::dragImageOf(item))->x, -1000) << "the drag image is put away";
    EXPECT_FALSE(screen->dragObject);
  }
}

TEST_F(DressupWearingTest, AnItemReleasedOffTollyGoesBackAndNothingChanges) {
  for (const auto& item : kOneOfEachKind) {
    SCOPED_TRACE(item);
    // One item of every category is worn, and none of them is in the list being dragged. A worn
    // item's icon would start no drag, and the release would then prove nothing.
    const Outfit before = wearing("docDress1", "cap1", "mask1", "tool3");
    putOn(before);
    showScreen();
    open(item);
    // Cleared once the panel is open, so the empty log at the end speaks only for the drag and the
    // release.
    recorder().clear();
    dragOffTolly(item);
    EXPECT_EQ(currentOutfit(), before);
    auto icon = screen->iconOf(item);
    // The plain look is frame 1 for a tool and the frame labelled with the item's name for
    // anything else.
    EXPECT_EQ(icon->currentFrame(), item.starts_with("tool") ? 1 : icon->frameOf(item))
        << "back to its plain look";
    EXPECT_TRUE(icon->mouseEnabled);
    EXPECT_FALSE(icon->mouseChildren);
    EXPECT_EQ(screen->markOf(item)->currentLabel(), "blank");
    EXPECT_EQ(clip(dressup::dragImageOf(item))->x, -1000);
    EXPECT_FALSE(screen->dragObject);
    EXPECT_TRUE(recorder().log.empty()) << "a drop makes no sound of its own";
  }
}

TEST_F(DressupWearingTest, TheRulesBetweenItems) {
  struct Case {
    const char* what;
    Outfit before;
    const char* item;
    Outfit after;
  };
  // Every case compares the whole outfit, so an item that should have stayed on is checked as
  // well. Fancy dresses and caps push each other off in both directions. The cap3 rule depends on
  // the order: cap3 goes on over mask9 and leaves it, but mask7 dropped while cap3 is worn is
  // refused. Eye masks are free of that rule, as mask2 shows.
  const Case cases[] = {
      {"a doctor's dress changes nothing else", wearing("fancyDress2", "null", "mask1", "tool1"),
       "docDress3", wearing("docDress3", "null", "mask1", "tool1")},
      {"a fancy dress takes the cap off", wearing("docDress1", "cap2", "mask8", "null"),
       "fancyDress4", wearing("fancyDress4", "null", "mask8", "null")},
      {"a cap takes a fancy dress off", wearing("fancyDress5", "null", "mask2", "null"), "cap6",
       wearing("null", "cap6", "mask2", "null")},
      {"a cap leaves a doctor's dress on", wearing("docDress4", "cap1", "null", "tool4"), "cap5",
       wearing("docDress4", "cap5", "null", "tool4")},
      {"cap3 leaves a mouth mask on", wearing("docDress1", "null", "mask9", "null"), "cap3",
       wearing("docDress1", "cap3", "mask9", "null")},
      {"a mouth mask is refused under cap3", wearing("docDress1", "cap3", "null", "null"), "mask7",
       wearing("docDress1", "cap3", "null", "null")},
      {"an eye mask goes on under cap3", wearing("docDress1", "cap3", "null", "null"), "mask2",
       wearing("docDress1", "cap3", "mask2", "null")},
      {"a mouth mask replaces an eye mask", wearing("null", "cap1", "mask2", "null"), "mask8",
       wearing("null", "cap1", "mask8", "null")},
      {"an eye mask replaces a mouth mask", wearing("null", "null", "mask10", "null"), "mask6",
       wearing("null", "null", "mask6", "null")},
      {"a pose tool replaces a hand tool", wearing("null", "null", "null", "tool2"), "tool6",
       wearing("null", "null", "null", "tool6")},
      {"a body tool replaces a pose tool", wearing("null", "null", "null", "tool9"), "tool3",
       wearing("null", "null", "null", "tool3")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    putOn(c.before);
    showScreen();
    open(c.item);
    dragOntoTolly(c.item);
    EXPECT_EQ(currentOutfit(), c.after);
  }
}

TEST_F(DressupWearingTest, AFancyDressOverACapLeavesNoCapMarkedInTheCapPanel) {
  putOn(wearing("docDress1", "cap2", "null", "null"));
  showScreen();
  openCategory("fashionDressIcon");
  // The cap comes off while the dress panel is open, so the cap panel is not there to be updated
  // at that moment. When it opens later it has to show the outfit as it is by then.
  dragOntoTolly("fancyDress1");
  closePanels();
  openCategory("doccapIcon");
  // All ten caps are checked, not only cap2, so a mark that moved to another cap would be noticed
  // too.
  for (const auto& cap : dressup::numberedItems("cap", 1, 10)) {
    EXPECT_EQ(screen->markOf(cap)->currentLabel(), "blank") << cap;
    EXPECT_EQ(screen->iconOf(cap)->currentLabel(), cap) << cap;
  }
}

TEST_F(DressupWearingTest, ABodyOrHandToolLeavesTollyStandingAndAPoseToolShowsItsPose) {
  struct Case {
    const char* tool;
    const char* pose;
  };
  // The tools here are dragged on, which shows more poses than the other ways of getting one.
  // Tools 4 and 10 get their own pose after a drag, but "talk" when the screen opens with them
  // held and "talk1" when Random picks them.
  const Case cases[] = {{"tool1", "normal"}, {"tool2", "normal"}, {"tool3", "normal"},
                        {"tool5", "normal"}, {"tool4", "tool4"},  {"tool6", "tool6"},
                        {"tool7", "tool7"},  {"tool8", "tool8"},  {"tool9", "tool9"},
                        {"tool10", "tool10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    // Starts from an empty outfit each time, so the pose can only come from the tool just dropped.
    putOn(Outfit{});
    showScreen();
    openCategory("doctoolsIcon");
    dragOntoTolly(c.tool);
    EXPECT_EQ(screen->tolly()->currentLabel(), c.pose);
  }
}

TEST_F(DressupWearingTest, AWornItemsIconStartsNoDrag) {
  putOn(wearing("null", "cap4", "null", "null"));
  showScreen();
  openCategory("doccapIcon");
  auto icon = screen->iconOf("cap4");
  const auto p = centerOf(*icon);
  // Press and release are sent separately, because a drag would exist only while the button is
  // down and has to be looked for in between.
  driver.press(p);
  EXPECT_FALSE(screen->dragObject);
  driver.release(p);
  // The same press that starts no drag counts as a take-off, so the outfit is empty afterwards and
  // not unchanged.
  EXPECT_EQ(currentOutfit(), wearing("null", "null", "null", "null"))
      << "pressing the worn cap's icon took it off";
}

TEST_F(DressupWearingTest, PressingACheckMarkStartsNoDrag) {
  showScreen();
  openCategory("doccapIcon");
  // This test puts no cap on, so cap2's icon would be free to drag. What prevents it is that the
  // press lands on the mark and not on the icon.
  pressOn(*screen->markOf("cap2"));
  EXPECT_FALSE(screen->dragObject);
}

}  // namespace
}  // namespace dressup_testing
