// The ointment over the three spots (one count shared, every fifth counted move clears the spot
// it was counted on), the cotton over the scratch (every third takes half of it), and the marks
// on the tank fish and the close-up fish that follow them.

#include <algorithm>

#include "FT2Test.hpp"
#include "rt/stage.hpp"

namespace ft2_testing {
namespace {

std::string zoomSpot(int i) {
  return FT2Test::inZoom(i == 3 ? "zoomfish.wing.spot3" : "zoomfish.body.spot" + std::to_string(i));
}

TEST_F(FT2Test, EveryFifthCountedMoveClearsTheSpotItWasCountedOn) {
  struct Rub {
    int spot;
    int moves;
  };
  struct Case {
    const char* what;
    std::vector<Rub> rubs;
    std::array<bool, 3> cleared;
    int hurts;  // only the sore wing's spot hurts
  };
  const Case cases[] = {
      {"four on the first", {{1, 4}}, {false, false, false}, 0},
      {"five on the first", {{1, 5}}, {true, false, false}, 0},
      {"four on the first, one on the second", {{1, 4}, {2, 1}}, {false, true, false}, 0},
      {"five on the wing", {{3, 5}}, {false, false, true}, 5},
      {"ten on the second", {{2, 10}}, {false, true, false}, 0},
  };
  showTreatment();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case on untouched spots (a spot rubbed away stays away over the openings).
    step()->ointment.counter = 0;
    step()->ointment.reached.clear();
    openZoom("panel2.ointment");
    recorder().clear();
    for (const Rub& r : c.rubs) rubSpot(r.spot, r.moves);
    for (int i = 1; i <= 3; ++i)
      EXPECT_EQ(label(zoomSpot(i)), c.cleared[std::size_t(i - 1)] ? "blank" : "") << "spot " << i;
    EXPECT_EQ(plays("HurtSound_FT2"), c.hurts);
    driver.back();  // an unfinished opening
    waitUntil("zoomPanel", "zoomEnd", 10);
    EXPECT_EQ(step()->spotCount, 0);
    EXPECT_TRUE(clip("panel2.ointment")->visible);
  }
  EXPECT_EQ(step()->toolCount, 0);
}

// A spot rubbed away stays away when the close-up is left before the ointment is done, by the
// back key or by its X, on the tank fish too; the count carries over as well.
TEST_F(FT2Test, ASpotRubbedAwayStaysAwayOverAnUnfinishedOpening) {
  showTreatment();
  openZoom("panel2.ointment");
  rubSpot(1, 5);
  rubSpot(2, 2);
  driver.back();
  waitUntil("zoomPanel", "zoomEnd", 10);
  EXPECT_EQ(label("tank.fish.infish.body.spot1"), "blank") << "the tank fish";
  EXPECT_EQ(label("tank.fish.infish.body.spot2"), "");
  openZoom("panel2.ointment");
  EXPECT_EQ(label(zoomSpot(1)), "blank") << "the spot cleared before stays cleared";
  EXPECT_EQ(label(zoomSpot(2)), "");
  rubSpot(2, 3);
  EXPECT_EQ(label(zoomSpot(2)), "blank") << "two moves before the close, three after";
  driver.back();
  waitUntil("zoomPanel", "zoomEnd", 10);
  openZoom("panel2.ointment");
  rubSpot(3, Step_FT2::CREAM_MOVES);
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_TRUE(step()->isOintmentActDone) << "the last spot finishes the ointment";
  EXPECT_EQ(label("panel2.ointmentChk"), "check");
}

TEST_F(FT2Test, TheOintmentClearsTheTankFishsSpotsAndTheFishJumpsTwiceThenRests) {
  showTreatment();
  ointment();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(step()->patientPose(), "jump");
  for (const char* spot : {"body.spot1", "body.spot2", "wing.spot3"})
    EXPECT_EQ(label("tank.fish.infish.infish1." + std::string(spot)), "blank") << spot;
  recorder().clear();
  driver.wait(2 * 15 + 1);
  EXPECT_EQ(plays("FishJump_FT2"), 2) << "two jumps";
  EXPECT_EQ(step()->patientPose(), "normal");
  EXPECT_EQ(label("tank.fish.infish.body.spot1"), "blank");
  EXPECT_EQ(label("tank.fish.infish.body.scratch1"), "") << "the scratch is still there";
}

TEST_F(FT2Test, ThreeCottonMovesHalveTheScratchAndSixCleanItWithoutAJump) {
  showTreatment();
  openZoom("panel2.cotton");
  EXPECT_TRUE(clip("panel2.cotton")->visible) << "the cotton's icon stays, in use";
  EXPECT_EQ(frame("panel2.cotton"), 2);
  const std::string scratch = inZoom("zoomfish.body.scratch1");
  rubScratch(2);
  EXPECT_EQ(frame(scratch), 1);
  rubScratch(1);
  EXPECT_EQ(frame(scratch), 2) << "half gone";
  rubScratch(2);
  EXPECT_EQ(frame(scratch), 2);
  EXPECT_EQ(plays("HurtSound_FT2"), 5) << "every counted move hurts a little";
  rubScratch(1);
  EXPECT_TRUE(step()->isscratch1) << "clean at the sixth";
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(label("panel2.cottonChk"), "check");
  EXPECT_EQ(frame("panel2.cotton"), 1);
  EXPECT_EQ(step()->patientPose(), "normal") << "no jump after the cotton";
  driver.wait(1);
  EXPECT_EQ(label("tank.fish.infish.body.scratch1"), "blank");
}

// Three cotton moves and the close-up left early: the scratch stays half gone, on the tank fish
// and at the next opening, and three more moves clean it.
TEST_F(FT2Test, AHalfCleanedScratchStaysHalfGoneOverAnUnfinishedOpening) {
  showTreatment();
  openZoom("panel2.cotton");
  const std::string scratch = inZoom("zoomfish.body.scratch1");
  rubScratch(Step_FT2::COTTON_MOVES);
  ASSERT_EQ(frame(scratch), 2) << "half gone";
  driver.back();
  waitUntil("zoomPanel", "zoomEnd", 10);
  driver.wait(1);
  EXPECT_EQ(frame("tank.fish.infish.body.scratch1"), 2) << "the tank fish";
  openZoom("panel2.cotton");
  EXPECT_EQ(frame(scratch), 2) << "the close-up fish";
  rubScratch(Step_FT2::COTTON_MOVES);
  EXPECT_TRUE(step()->isscratch1) << "three moves before the close, three after";
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(label("panel2.cottonChk"), "check");
}

TEST_F(FT2Test, MovesOffTheMarksCountNothing) {
  showTreatment();
  openZoom("panel2.ointment");
  for (int i = 0; i < 12; ++i) driver.move({250.0 + i % 2, 370});
  EXPECT_EQ(step()->ointment.counter, 0);
  driver.back();
  waitUntil("zoomPanel", "zoomEnd", 10);
  openZoom("panel2.cotton");
  for (int i = 0; i < 12; ++i) driver.move({250.0 + i % 2, 370});
  EXPECT_EQ(frame(inZoom("zoomfish.body.scratch1")), 1);
}

// The hint hand points at an untreated spot, drawing again one frame later while it drew a
// treated one.
TEST_F(FT2Test, TheHintHandEndsOnTheSpotStillToBeRubbed) {
  showTreatment();
  openZoom("panel2.ointment");
  rubSpot(1, 5);
  rubSpot(3, 5);
  for (int i = 0; i < 40 && clip("hand")->currentFrameLabel() != "h_spot2"; ++i) driver.wait(1);
  EXPECT_EQ(clip("hand")->currentFrameLabel(), "h_spot2");
}

// With every spot untreated the hint hand's spot is drawn among the three, through the game's
// seeded random numbers: the same seed, the same spots.
TEST_F(FT2Test, TheHintHandsSpotIsDrawnThroughTheGamesSeededRandomNumbers) {
  showTreatment();
  const auto firstHints = [this] {
    stage->services().random.reseed(7);
    std::vector<std::string> hints;
    for (int opening = 0; opening < 12; ++opening) {
      openZoom("panel2.ointment");
      std::string l;
      for (int i = 0; i < 20 && l.empty(); ++i) {
        driver.wait(1);
        l = clip("hand")->currentFrameLabel();
      }
      hints.push_back(l);
      driver.back();
      waitUntil("zoomPanel", "zoomEnd", 10);
    }
    return hints;
  };
  const std::vector<std::string> hints = firstHints();
  for (const char* spot : {"h_spot1", "h_spot2", "h_spot3"})
    EXPECT_NE(std::find(hints.begin(), hints.end(), spot), hints.end()) << spot;
  EXPECT_EQ(firstHints(), hints);
}

// Wherever the hint hand points in the close-up, the mark it points at stays in sight: the
// hand's disc stands below the mark, its finger pointing up at it.
TEST_F(FT2Test, TheHintHandLeavesTheMarkItPointsAtInSight) {
  struct Case {
    const char* icon;
    std::vector<const char*> marks;
  };
  const Case cases[] = {
      {"panel2.ointment", {"body.spot1", "body.spot2", "wing.spot3"}},
      {"panel2.cotton", {"body.scratch1"}},
      {"panel1.bandage", {"body.cut1"}},
  };
  showTreatment();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    openZoom(c.icon);
    int seen = 0;
    for (int i = 0; i < 60 && seen == 0; ++i) {
      driver.wait(1);
      const std::string l = clip("hand")->currentFrameLabel();
      for (const char* mark : c.marks) {
        const std::string path = inZoom("zoomfish." + std::string(mark));
        if (l != "h_" + path.substr(path.rfind('.') + 1)) continue;
        ++seen;
        const auto disc = step()->child("hand.pointer")->getBounds(step().get());
        const auto target = step()->child(path)->getBounds(step().get());
        ASSERT_TRUE(disc && target);
        EXPECT_FALSE(disc->intersects(*target)) << mark << " is hidden by the hand";
        EXPECT_GT(disc->y, target->y) << mark << ": the hand stands below it";
      }
    }
    EXPECT_EQ(seen, 1) << "the hand pointed at a mark";
    driver.back();
    waitUntil("zoomPanel", "zoomEnd", 10);
  }
}

// The watch is the bandage's: the other tools' close-ups show none.
TEST_F(FT2Test, OnlyTheBandagesCloseUpShowsTheWatch) {
  const std::pair<const char*, bool> cases[] = {{"panel1.xraymachine", false},
                                                {"panel2.ointment", false},
                                                {"panel2.cotton", false},
                                                {"panel1.bandage", true}};
  showTreatment();
  for (const auto& [icon, shown] : cases) {
    SCOPED_TRACE(icon);
    openZoom(icon);
    EXPECT_EQ(clip("zoomPanel.temp")->visible, shown);
    driver.back();
    waitUntil("zoomPanel", "zoomEnd", 10);
  }
}

}  // namespace
}  // namespace ft2_testing
