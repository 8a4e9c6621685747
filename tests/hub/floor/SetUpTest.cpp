// What a new floor shows: the heart HUD, the props of the level with their one-time star, and
// the improvements earned.

#include <gtest/gtest.h>

#include <vector>

#include "hub/floor/FloorTest.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/text_field.hpp"

namespace floor_testing {
namespace {

using S = SoundController_GamePlay;

// The order matters: shownProps() reports in this order and the lists are compared element by
// element, so the expected lists must follow it.
const std::vector<std::string> kAllLevelProps{"calender1", "calender", "coffeemachine", "coffeebox",
                                              "plate",     "burger",   "letterpad",     "juice",
                                              "plane",     "horse"};

class SetUpTest : public FloorTest {
 protected:
  // The level props at frame 1 (shown); the others are at "blank".
  std::vector<std::string> shownProps() const {
    // frameOf() gives -1 for a missing clip, so a prop that is not on the floor counts as not
    // shown rather than failing here.
    std::vector<std::string> shown;
    for (const auto& p : kAllLevelProps)
      if (frameOf(p) == 1) shown.push_back(p);
    return shown;
  }
  int stars() { return plays(std::string(S::SOUND_TABLE[S::SOUND_STAR].assetClass)); }
};

// One floor to set up and what it should show. The flags stand for what earlier floors left in the
// class-wide state, and starOver is null where no star is due.
struct LevelCase {
  int level;
  bool propsSeenBefore;  // the level's star has played on an earlier floor
  bool allPropsBefore;   // level 8 has been reached
  std::vector<std::string> shown;
  int stars;
  const char* starOver;  // the prop the star plays over
};

TEST_F(SetUpTest, LevelPropsAndTheirStarByLevel) {
  const std::vector<std::string> row2{"calender1", "calender"};
  // Level 2 gives the two calendar props and a star on the first visit, and the same props without
  // a star once seen. Level 8 first shows all ten, with a single star over the horse.
  const LevelCase cases[] = {
      {1, false, false, {}, 0, nullptr},
      {2, false, false, row2, 1, "calender"},
      {2, true, false, row2, 0, nullptr},
      {8, false, false, kAllLevelProps, 1, "horse"},
      {9, true, true, kAllLevelProps, 0, nullptr},
      {1, true, true, kAllLevelProps, 0, nullptr},  // a game past level 8 shows them at any level
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + (c.propsSeenBefore ? ", seen" : ""));
    // Setting up a floor writes to this state, so each case starts from a blank one; otherwise the
    // first level 2 case would silence the star of the second. The reset also drops the sound
    // controller, which has to be made again.
    GamePlay::statics = GamePlay::Statics{};
    GamePlay::statics.soundController = std::make_shared<SoundController_GamePlay>();
    GamePlay::statics.currentLevel = c.level;
    // One value sets both flags, so a case need not say which of the two belongs to its level.
    GamePlay::statics.is2up = GamePlay::statics.is8up = c.propsSeenBefore;
    GamePlay::statics.isAllObjectAppear = c.allPropsBefore;
    // Cleared before the floor is shown, not after, because the star plays during the set-up
    // itself.
    recorder().clear();
    showFloor(2);
    EXPECT_EQ(shownProps(), c.shown);
    EXPECT_EQ(stars(), c.stars);
    if (c.starOver) {
      auto star = clip("starMc");
      auto prop = clip(c.starOver);
      // The star is a single shared clip that is moved to the prop, so equal coordinates show
      // which prop it was meant for.
      EXPECT_EQ(star->x, prop->x);
      EXPECT_EQ(star->y, prop->y);
    }
    if (c.level == 2) {
      // This flag is what a later floor finds, and with it set the star is not played again.
      EXPECT_TRUE(GamePlay::statics.is2up);
    }
    if (c.level >= 8) {
      // Once set, this makes even level 1 show all ten props, as the last case expects.
      EXPECT_TRUE(GamePlay::statics.isAllObjectAppear);
    }
  }
}

// Improvements are kept on the hub instance by item name, apart from the class-wide level, so they
// show on a level 1 floor as well.
TEST_F(SetUpTest, ImprovementsShowFromTheSavedFlagsAtAnyLevel) {
  for (const char* item :
       {"dustbin", "phone", "mobile", "burger", "horse", "salinebottle", "ac", "floor", "chair"})
    hub->isFreePer[item] = true;
  showFloor(2);  // level 1: no level prop of its own
  EXPECT_EQ(labelOf("chair1"), "updated");
  EXPECT_EQ(labelOf("chair2"), "updated");
  EXPECT_EQ(labelOf("tollytable"), "updated");
  EXPECT_EQ(labelOf("floor"), "updated");
  EXPECT_EQ(labelOf("bg"), "updated");
  EXPECT_EQ(labelOf("bg.dustbin"), "updated");
  EXPECT_EQ(frameOf("burger"), 1) << "the burger and its plate show before level 4";
  EXPECT_EQ(frameOf("plate"), 1);
  // The burger is checked twice: the outer clip must be at its shown frame, and the clip inside it
  // carries the improved look.
  EXPECT_EQ(labelOf("burger.inburger"), "updated");
  for (const char* item : {"phone", "mobile", "horse", "salinebottle", "ac"})
    EXPECT_EQ(labelOf(item), "updated") << item;
  EXPECT_EQ(frameOf("letterpad"), 2) << "a level prop of a later level stays away";
}

TEST_F(SetUpTest, NothingEarnedLeavesThePropsAsTheLayoutHasThem) {
  showFloor(2);
  EXPECT_EQ(labelOf("phone"), "free");
  EXPECT_EQ(frameOf("salinebottle"), 1);
  EXPECT_EQ(labelOf("mobile"), "blank");
  EXPECT_EQ(labelOf("ac"), "blank");
  EXPECT_EQ(labelOf("bg.dustbin"), "blank");
  // These tools are hidden through their visible flag rather than by a "blank" frame, unlike the
  // props above.
  for (const char* tool : {"tool4", "tool6", "tool7", "tool8", "tool9", "tool10"})
    EXPECT_FALSE(floor->child(tool)->visible);
  EXPECT_FALSE(floor->child("droptolly1")->mouseEnabled);
  EXPECT_FALSE(floor->child("droptolly2")->mouseEnabled);
}

TEST_F(SetUpTest, TheHeartCountShowsUpTo180ThenMax) {
  struct Case {
    int hearts;
    int barFrame;
    const char* text;
    int frameShown;
  };
  // Hearts and bar frame are set separately, as both are stored. 180 hearts are still written as a
  // number, while 181 become "MAX". With 12 hearts and a stored frame of 999 the text stays "12"
  // and only the frame is brought down to 181.
  const Case cases[] = {
      {0, 0, "0", 1}, {180, 180, "180", 180}, {181, 181, "MAX", 181}, {12, 999, "12", 181}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hearts);
    GamePlay::statics.heartCollected = c.hearts;
    GamePlay::statics.currentBarFrame = c.barFrame;
    showFloor();
    EXPECT_EQ(floor->childAs<rt::TextField>("hud.heartTxt")->text, c.text);
    EXPECT_EQ(frameOf("hud.smilybar"), c.frameShown) << "a stored frame past the bar is clamped";
    if (c.hearts > 180) {
      EXPECT_EQ(labelOf("hud.smilybar"), "end");
    }
    // The corrected frame is written back to the stored state, so 999 has become 181 for the next
    // floor too.
    EXPECT_EQ(GamePlay::statics.currentBarFrame, c.frameShown) << "the loop keeps the bar's frame";
  }
}

TEST_F(SetUpTest, TheCalendarShowsTheClinicsCalendarDay) {
  // A single-digit day shows the zero padding: 6 is written "06", both in the hint and on the
  // page.
  GamePlay::statics.currentCalDate = {2026, 12, 6};  // a Sunday
  // Level 2 is the first at which the calendar is shown without an earlier visit to level 8.
  GamePlay::statics.currentLevel = 2;
  showFloor(2);
  EXPECT_EQ(Step_GamePlay::statics.hintDate, "06");
  EXPECT_EQ(Step_GamePlay::statics.hintDay, "SUN");
  EXPECT_EQ(floor->childAs<rt::TextField>("calender.cPage1.cDateTxt")->text, "06");
  EXPECT_EQ(floor->childAs<rt::TextField>("calender.cPage1.cDayTxt")->text, "SUN");
}

}  // namespace
}  // namespace floor_testing
