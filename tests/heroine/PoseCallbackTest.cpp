// What each pose tells the screen that shows it, by the screen's class.

#include <gtest/gtest.h>

#include "HeroineTest.hpp"
#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/SmallFigures.hpp"
#include "heroine/figures/Vezu.hpp"

using namespace heroine_testing;

namespace {

using Calls = std::vector<std::string>;
// Kept apart from Owner so that a figure can also be put on a screen that is not its own.
enum class Figure { Floor, Dressup, Upgrade };

// The plain screen has no column, as it is expected to hear nothing from any row.
struct PoseRow {
  Figure figure;
  const char* label;
  int ticks;  // after the move; tick n runs the pose's frame n
  Calls onFloor, onDressup, onUpgrade;
};

// Each pose played on a screen of every class: only its own screens hear of it.
const PoseRow POSES[] = {
    {Figure::Floor, "welcome", 91, {"afterWelcome"}, {}, {}},
    {Figure::Floor, "laugh", 13, {"afterLaugh", "afterLaugh"}, {}, {}},  // once per pass
    {Figure::Floor, "hurray", 28, {"afterHurray", "afterHurray"}, {}, {}},
    {Figure::Floor, "lookpet1", 31, {"afterLookpet", "afterLookpet"}, {}, {}},
    {Figure::Floor, "no", 25, {"playEffects:petwrong", "afterNo"}, {}, {}},
    {Figure::Floor, "lookpet", 20, {"afterExp"}, {}, {}},
    {Figure::Floor, "talk", 74, {"afterExp"}, {}, {}},
    {Figure::Floor, "write", 45, {"playEffects:write", "afterExp"}, {}, {}},
    {Figure::Floor, "drink", 23, {"playEffects:drink", "playEffects:yummy", "afterExp"}, {}, {}},
    {Figure::Floor, "drinkcoffee", 33, {"playEffects:drink", "afterExp"}, {}, {}},
    {Figure::Floor, "phone", 77, {"playEffects:hi", "afterExp"}, {}, {}},
    {Figure::Floor, "phone1", 75, {"playEffects:hi", "afterExp"}, {}, {}},
    {Figure::Floor, "mobile", 72, {"playEffects:hi", "afterExp"}, {}, {}},
    {Figure::Floor, "eat", 36, {"playEffects:eat", "playEffects:delicious", "afterEat"}, {}, {}},
    {Figure::Floor,
     "thanks",
     45,
     {"playEffects:thanks", "afterThanks"},
     {"playEffects:thanks", "afterThanks"},
     {}},
    {Figure::Floor, "herethere", 25, {"afterExp"}, {"afterExp"}, {"afterExp"}},
    {Figure::Floor, "tool9", 61, {"afterExp"}, {}, {}},  // the thermometer ends only on the floor
    {Figure::Floor, "tool6", 48, {}, {}, {}},
    {Figure::Floor, "planelaugh", 16, {}, {}, {}},
    {Figure::Floor, "normal1", 5, {}, {}, {}},
    {Figure::Dressup, "talk", 55, {}, {"afterExp"}, {}},
    {Figure::Dressup, "talk1", 70, {}, {"afterExp"}, {}},
    {Figure::Dressup, "tool10", 20, {}, {"playEffects:scissor", "playEffects:scissor"}, {}},
    {Figure::Dressup, "tool9", 64, {"afterExp"}, {}, {}},  // in the dress-up it loops
    {Figure::Dressup, "tool4", 5, {}, {}, {}},
    {Figure::Upgrade, "talk", 45, {}, {}, {"afterExp"}},
    {Figure::Upgrade, "talk1", 45, {}, {}, {"afterExp"}},
    {Figure::Upgrade, "watch", 25, {"afterExp"}, {"afterExp"}, {"afterExp"}},
};

class PoseCallbackTest : public HeroineTest {
 protected:
  // Returns the figures by their common base, which is all that play needs.
  std::shared_ptr<Tolly_Dressup> showFigure(Figure figure,
                                            const std::shared_ptr<rt::Clip>& screen) {
    switch (figure) {
      case Figure::Floor: return show<Mc_TYstandinggameplay>(screen);
      case Figure::Dressup: return show<Vezu>(screen);
      default: return show<UpgradeVezu>(screen);
    }
  }
  // The calls a screen of class `owner` hears while the figure plays `label` for `ticks`.
  Calls play(Figure figure, Owner owner, const std::string& label, int ticks) {
    auto screen = makeScreen(owner);
    auto tolly = showFigure(figure, screen);
    tolly->gotoAndStop(label);
    tolly->addNewDress();
    // The parameter hides the method of the same name, hence this->.
    this->ticks(ticks);
    Calls calls = logOf(*screen).calls;
    // Takes the old figure off the stage, so that it does not play along in the next run of the
    // same test.
    stage->removeChild(screen);
    return calls;
  }
};

}  // namespace

TEST_F(PoseCallbackTest, EachPoseReportsToItsOwnScreensOnly) {
  for (const PoseRow& row : POSES) {
    for (Owner owner : {Owner::Floor, Owner::Dressup, Owner::Upgrade, Owner::Plain}) {
      // The last branch makes a temporary, so the whole choice yields a copy, and binding it to
      // the reference keeps it alive for the loop body. "herethere", for example, expects
      // "afterExp" on three screens and an empty list on the plain one.
      const Calls& expected = owner == Owner::Floor     ? row.onFloor
                              : owner == Owner::Dressup ? row.onDressup
                              : owner == Owner::Upgrade ? row.onUpgrade
                                                        : Calls{};
      EXPECT_EQ(play(row.figure, owner, row.label, row.ticks), expected)
          << row.label << " on the " << ownerName(owner);
    }
  }
}

TEST_F(PoseCallbackTest, TheCallbackComesAtItsFrameAndNotBefore) {
  // One tick less than the table's row for "welcome", which expects the call by tick 91.
  EXPECT_EQ(play(Figure::Floor, Owner::Floor, "welcome", 90), Calls{});
  // Between tick 12 and tick 13 the second "afterLaugh" arrives: the table's row expects two calls
  // at 13.
  EXPECT_EQ(play(Figure::Floor, Owner::Floor, "laugh", 12), Calls{"afterLaugh"});
  // The outer parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(play(Figure::Floor, Owner::Floor, "no", 100),
            (Calls{"playEffects:petwrong", "afterNo"}))
      << "a pose that stops holds its last frame and calls once";
}

TEST_F(PoseCallbackTest, TheImpatientPoseCoaxesWithOneOfItsTwoLines) {
  // Either line may come in a run, so several runs are played. The test accepts both and does not
  // demand that each turns up.
  for (int run = 0; run < 6; ++run) {
    Calls calls = play(Figure::Dressup, Owner::Dressup, "wrong", 24);
    // Guards the two index reads below, since a shorter list would be read past its end.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0] == "playEffects:comeon" || calls[0] == "playEffects:hurryup") << calls[0];
    EXPECT_EQ(calls[1], "afterExp");
  }
  EXPECT_EQ(play(Figure::Dressup, Owner::Floor, "wrong", 24), Calls{});
}

TEST_F(PoseCallbackTest, EatingShowsTheBurgerOfThePass) {
  // picture per frame of the pose, for a pass counted by the floor and a heart total
  struct Case {
    int eatCount, hearts;
    // Index 0 is frame 1.
    std::array<int, 6> pictureAtFrames1To6;
    bool delicious;
  };
  // With 60 hearts the pictures are two higher than with 10. For a count of 1 and 60 hearts,
  // frames 1 to 3 show picture 4 and frames 4 to 6 show picture 3, and "delicious" is not heard.
  const Case cases[] = {
      {0, 10, {1, 1, 1, 1, 1, 1}, true},
      {1, 10, {2, 2, 2, 1, 1, 1}, false},
      {0, 60, {3, 3, 3, 3, 3, 3}, true},
      {1, 60, {4, 4, 4, 3, 3, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("eatCount " + std::to_string(c.eatCount) + ", hearts " + std::to_string(c.hearts));
    setHearts(c.hearts);
    auto screen = makeScreen(Owner::Floor);
    // Set before the pose is shown, so that its first frame already finds the count.
    dynamic_cast<FakeFloor&>(*screen).eatCount = c.eatCount;
    auto tolly = show<Mc_TYstandinggameplay>(screen);
    tolly->gotoAndStop("eat");
    for (int frame = 1; frame <= 6; ++frame) {
      // The tick comes before the look: the first one runs frame 1, so after n ticks the pose
      // stands at frame n.
      ticks(1);
      EXPECT_EQ(tolly->intolly()->childAs<rt::Clip>("hburg")->currentFrame(),
                c.pictureAtFrames1To6[frame - 1])
          << frame;
    }
    // With the 6 ticks above this makes 36, by which the table expects the whole eating pose to
    // have reported.
    ticks(30);
    bool delicious = std::count(logOf(*screen).calls.begin(), logOf(*screen).calls.end(),
                                "playEffects:delicious") > 0;
    EXPECT_EQ(delicious, c.delicious);
    stage->removeChild(screen);
  }
}

TEST_F(PoseCallbackTest, ARestartedTalkStartsOverAndEndsOnce) {
  auto screen = makeScreen(Owner::Dressup);
  auto tolly = show<Vezu>(screen);
  tolly->gotoAndStop("talk1");
  ticks(30);
  // Holds on to the pose, so the checks below follow the same object through both moves.
  auto pose = tolly->intolly();
  tolly->gotoAndStop("talk1");
  EXPECT_EQ(pose->currentFrame(), 30) << "a move to the label shown does not replay it";
  pose->gotoAndPlay(1);  // the dress-up's own restart
  // The restart already stands at frame 1, so 68 ticks lead to frame 69 and one more to frame 70.
  // A fresh move needs 70 ticks, since its first tick runs frame 1. The single call at the end
  // shows that the first 30 ticks left nothing behind.
  ticks(68);
  EXPECT_TRUE(logOf(*screen).calls.empty());
  ticks(1);
  EXPECT_EQ(logOf(*screen).calls, Calls{"afterExp"});
}
