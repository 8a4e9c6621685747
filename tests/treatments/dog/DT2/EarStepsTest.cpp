// The steps on the dog: the germs one at a time on the tweezers, the magnifier, the wax's moves,
// the ointment's shared count, the water's suction, and the ear's state kept across poses.

#include "DT2Test.hpp"

namespace dt2_testing {
namespace {

TEST_F(DT2Test, TheNextGermWaitsUntilTheTrayHasLeftWithTheLastOne) {
  showTreatment();
  pressOn("panel2.needleremover");
  moveTo("hitgerm1");
  ASSERT_TRUE(step()->holding("Dneedleremover1"));
  EXPECT_EQ(step()->GameState_T, "pause");
  letGo();
  EXPECT_TRUE(step()->holding("Dneedleremover1")) << "the germ stays on the tweezers";
  moveTo("hitgerm2");
  EXPECT_FALSE(step()->isgerm[2]) << "one germ at a time";
  moveTo("tray.intray");
  EXPECT_EQ(step()->germCount, 1);
  EXPECT_TRUE(step()->holding("Dneedleremover")) << "the empty tweezers come back on the finger";
  EXPECT_EQ(step()->GameState_T, "menu");
  moveTo("hitgerm2");
  EXPECT_FALSE(step()->isgerm[2]) << "the tray is still leaving";
  driver.until("step.tray", "frame", std::to_string(Mc_Tray_128::GONE), 20);
  moveTo("hitgerm2", 2);
  EXPECT_TRUE(step()->isgerm[2]);
  EXPECT_EQ(label(germ(2)), "blank");
}

TEST_F(DT2Test, AGermTakenStaysGoneWhateverPoseTheDogShows) {
  showTreatment();
  tweezers(2);
  for (const char* pose : {"sad", "toungue", "happy", "normalback"}) {
    step()->patientTo(pose);
    EXPECT_EQ(label(germ(1)), "blank") << pose;
    EXPECT_EQ(label(germ(2)), "blank") << pose;
    EXPECT_EQ(frame(germ(3)), 1) << pose;
  }
}

TEST_F(DT2Test, TheMagnifierOnTheDogOnceGivesNoStar) {
  showTreatment();
  tweezers();
  const int stars = step()->toolCount;
  magnifier();
  EXPECT_EQ(step()->toolCount, stars) << "its star comes with the turn-back";
  EXPECT_EQ(label("dog"), "sad");
  recorder().clear();
  dropOn("panel1.magnifier", "dog");
  EXPECT_EQ(plays("PopUp_DT2"), 0) << "a second time does nothing";
  EXPECT_EQ(plays("DropSound_DT2"), 1) << "the magnifier goes back";
}

// Five counted moves a frame: 24 leave the wax at frame 5, the 25th takes it out; the frame
// reached stays across a change of pose.
TEST_F(DT2Test, TheWaxGoesOneFrameEveryFiveMovesAndOutAtTheTwentyFifth) {
  showTreatment();
  tweezers();
  magnifier();
  wax(24);
  EXPECT_EQ(frame(ear("ear1.wax")), 5);
  EXPECT_FALSE(step()->isWaxActDone);
  step()->patientTo("toungue");
  EXPECT_EQ(frame(ear("ear1.wax")), 5) << "laid on again in the new pose";
  step()->patientTo("sad");
  wax(1);
  EXPECT_TRUE(step()->isWaxActDone);
  EXPECT_EQ(label(ear("ear1.wax")), "blank");
  EXPECT_EQ(label("dog"), "wait");
  EXPECT_EQ(step()->toolCount, 2);
  EXPECT_GE(stops("WaxMachine_DT2"), 1);
}

// Rubbing without a pause keeps re-arming the glow cue: the ear's hint comes 5 ticks after the
// last counted move.
TEST_F(DT2Test, TheWaxHintComesOnlyAfterFiveTicksWithoutARub) {
  showTreatment();
  tweezers();
  magnifier();
  pressOn("panel2.waxremover");
  for (int m = 0; m < 8; ++m) moveOver(ear("ear1.wax"), m % 2 ? 1 : -1);
  EXPECT_EQ(frame("hand"), 1);
  driver.wait(3);
  EXPECT_EQ(frame("hand"), 1);
  driver.wait(3);
  EXPECT_EQ(label("hand"), "h_ear");
  letGo();
}

// Three counted moves take a scratch away; the count is one for all four, and the last scratch
// gives the star with the dog happy.
TEST_F(DT2Test, TheOintmentTakesAScratchEveryThirdMove) {
  showTreatment();
  tweezers();
  magnifier();
  wax();
  pressOn("panel1.ointment");
  moveOver(ear("ear1.scratch1"));
  moveOver(ear("ear1.scratch1"), 1);
  EXPECT_EQ(label("dog"), "toungue");
  EXPECT_EQ(frame("Dointment"), 2) << "squeezing";
  moveOver(ear("ear1.scratch2"));
  EXPECT_TRUE(step()->isscratch[2]) << "the third move takes the scratch it touched";
  EXPECT_FALSE(step()->isscratch[1]);
  for (int i : {1, 3, 4})
    for (int m = 0; m < Step_DT2::CREAM_MOVES; ++m) moveOver(ear("ear1.scratch" + n(i)), m % 2);
  EXPECT_TRUE(step()->isCreamActDone);
  EXPECT_EQ(label("dog"), "happy");
  EXPECT_EQ(step()->toolCount, 3);
  letGo();
}

// The suction cut by a reaction pose would be lost: the dog holds its pose while it runs.
TEST_F(DT2Test, TheReactionWaitsWhileTheWaterIsSuckedOut) {
  showTreatment();
  tweezers();
  magnifier();
  wax();
  step()->patientTo("sad");
  pressOn("panel1.waterremover");
  for (int m = 0; m < Step_DT2::WATER_MOVES; ++m) moveOver(ear("ear1.water"), m % 2);
  ASSERT_TRUE(step()->waterSucking);
  step()->isWait = true;
  step()->responseTime = 200;  // the reaction is due now
  driver.wait(1);
  EXPECT_EQ(label("dog"), "sad") << "no reaction during the suction";
  driver.wait(6);
  EXPECT_TRUE(step()->isWaterRemoverActDone);
  EXPECT_EQ(label("panel1.waterremoverChk"), "check");
  EXPECT_EQ(label("dog"), "wait");
  letGo();
}

// The dog's idle reaction, a table: each pose's next pose and cue, the count shared by both
// cycles and kept across them.
TEST_F(DT2Test, TheDogsTwoReactionCyclesShareOneCount) {
  struct Row {
    const char* from;
    int countBefore;
    const char* to;
    const char* cue;  // asset, or "" for none
    int countAfter;
  };
  const Row rows[] = {
      {"normalback", 0, "waitback", "ItchingExp_DT2", 1},
      {"normalback", 1, "bark", "Scream_DT2", 0},
      {"sad", 0, "wait", "ItchingExp_DT2", 1},
      {"sad", 1, "pain", "Scream_DT2", 2},
      {"sad", 2, "toungue", "TongueExp_DT2", 0},
      {"toungue", 0, "sad", "", 0},
      {"pain", 2, "sad", "", 2},
      {"bark", 0, "normalback", "", 0},
      {"happy", 1, "happy", "", 1},
  };
  showTreatment();
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.from) + " at " + std::to_string(r.countBefore));
    step()->patientTo(r.from);
    step()->expCount = r.countBefore;
    step()->responseTime = 150;
    recorder().clear();
    step()->dogReaction();
    EXPECT_EQ(label("dog"), r.to);
    EXPECT_EQ(step()->expCount, r.countAfter);
    if (*r.cue) {
      EXPECT_EQ(plays(r.cue), 1);
    }
  }
}

TEST_F(DT2Test, TheFirstReactionComesOnTheHundredAndFiftyFirstTick) {
  openModule();
  driver.wait(150);
  EXPECT_EQ(label("dog"), "normalback");
  driver.wait(1);
  EXPECT_EQ(label("dog"), "waitback");
  EXPECT_EQ(plays("ItchingExp_DT2"), 1);
}

}  // namespace
}  // namespace dt2_testing
