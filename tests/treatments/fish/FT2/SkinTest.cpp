// The ointment over the three spots (one count shared, every fifth counted move clears the spot
// it was counted on), the cotton over the scratch (every third takes half of it), and the marks
// on the tank fish and the close-up fish that follow them.

#include "FT2Test.hpp"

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
    step()->ointment.counter = 0;
    openZoom("panel2.ointment");
    recorder().clear();
    for (const Rub& r : c.rubs) rubSpot(r.spot, r.moves);
    for (int i = 1; i <= 3; ++i)
      EXPECT_EQ(label(zoomSpot(i)), c.cleared[std::size_t(i - 1)] ? "blank" : "") << "spot " << i;
    EXPECT_EQ(plays("HurtSound_FT2"), c.hurts);
    driver.back();  // an unfinished opening: the spots come back at the next one
    waitUntil("zoomPanel", "zoomEnd", 10);
    EXPECT_EQ(step()->spotCount, 0);
    EXPECT_TRUE(clip("panel2.ointment")->visible);
  }
  EXPECT_EQ(step()->toolCount, 0);
}

TEST_F(FT2Test, TheOintmentsCountCarriesOverAnUnfinishedOpening) {
  showTreatment();
  openZoom("panel2.ointment");
  rubSpot(1, 5);
  rubSpot(2, 2);
  driver.back();
  waitUntil("zoomPanel", "zoomEnd", 10);
  openZoom("panel2.ointment");
  EXPECT_EQ(frame(zoomSpot(1)), 1) << "a spot cleared in an unfinished opening is back";
  rubSpot(2, 3);
  EXPECT_EQ(label(zoomSpot(2)), "blank") << "two moves before the close, three after";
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

}  // namespace
}  // namespace ft2_testing
