// The tools of the second tray: the ice on the wounds, the spray on the germs, the ointment on
// the scratches and the injection's swipe; the parrot's reaction by the ice's state; what a
// change of pose keeps.

#include "PT2Test.hpp"

namespace pt2_testing {
namespace {

using S = SoundController_PT2;

// The parrot's idle reaction at the end of its 100 frames, by its pose and the ice's state.
struct ReactionCase {
  // Becomes the test's name suffix through the generator below, so it has to be unique and made
  // only of characters GoogleTest accepts in a name.
  const char* name;
  bool iced;
  const char* from;
  const char* to;
  // In this table only a change into "sing" squeaks; resting, shaking and staying put are silent.
  bool squeaks;
};
const ReactionCase kReactions[] = {
    {"ShakingSings", false, "shaking", "sing", true},
    {"SingingRestsSad", false, "sing", "sad", false},
    {"SadShakesBeforeTheIce", false, "sad", "shaking", false},
    {"SadSingsOnceIced", true, "sad", "sing", true},
    {"SingingRestsSadOnceIced", true, "sing", "sad", false},
    {"HappyStaysHappy", false, "happy", "happy", false},
    {"LegUpStays", true, "legup", "legup", false},
};

class Reaction : public PT2Test, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(Reaction, ThePoseAndTheIceDecide) {
  const ReactionCase& c = GetParam();
  showTreatment();
  step()->isIceActDone = c.iced;
  step()->patientTo(c.from);
  // Forgets the sounds of the opening and of the pose set by hand, so that the squeak counted
  // below can only come from the reaction.
  recorder().clear();
  // Starting at 99 skips the long wait. The first tick takes the count to 100 with the pose
  // untouched; the second plays the reaction and starts the count over, which leaves it at 1.
  step()->responseTime = 99;
  driver.wait(1);
  EXPECT_EQ(step()->responseTime, 100) << "the count goes on to the reaction's frame";
  EXPECT_EQ(step()->patientPose(), c.from);
  driver.wait(1);
  EXPECT_EQ(step()->patientPose(), c.to);
  EXPECT_EQ(plays("ParrotSqueak_PT2"), c.squeaks ? 1 : 0);
  EXPECT_EQ(step()->responseTime, 1);
}

INSTANTIATE_TEST_SUITE_P(ByPoseAndIce, Reaction, ::testing::ValuesIn(kReactions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PT2Test, BeforeTheIceTheParrotShakesBrieflyEveryHundredFrames) {
  showTreatment();
  // The loop stops at the first change of pose, and its bound turns a parrot that never rests into
  // a failed expectation instead of an endless test. The second loop allows 120 ticks, some slack
  // over the hundred frames.
  for (int i = 0; i < 30 && step()->patientPose() == "shaking"; ++i) driver.wait(1);
  EXPECT_EQ(step()->patientPose(), "sad") << "the shake rests by itself";
  for (int i = 0; i < 120 && step()->patientPose() == "sad"; ++i) driver.wait(1);
  EXPECT_EQ(step()->patientPose(), "shaking");
}

TEST_F(PT2Test, TheIceCoolsEachWoundInItsStepsWithTheirSoundsAndThenLeavesTheFinger) {
  showTreatment();
  pressOn("panel2.ice");
  recorder().clear();
  // Three counted moves make one step, so the wing's wound, with two steps, is cooled by 6 moves
  // and the body's, with three, by 9. The moves below are split at those limits to see the state
  // just before and just after.
  moveTo(wound(1), 3);
  EXPECT_EQ(plays("IceSound_PT2"), 3) << "each counted move on a fresh wound";
  EXPECT_EQ(plays("ScremSound_PT2"), 3);
  EXPECT_EQ(frame(wound(1)), 2) << "three rubs a step";
  moveTo(wound(1), 3);
  EXPECT_TRUE(step()->iswound[1]) << "the wing's wound is cooled in two steps";
  EXPECT_EQ(label(wound(1)), "end");
  recorder().clear();
  moveTo(wound(1), 3);
  EXPECT_EQ(plays("IceSound_PT2"), 0) << "a cooled wound takes no more ice";
  moveTo(wound(2), 6);
  EXPECT_FALSE(step()->iswound[2]) << "the body's wound needs three steps";
  EXPECT_EQ(label("panel1.bandageChk"), "uncheck");
  moveTo(wound(2), 3);
  // Cooling the second wound completes the ice. No release is sent in this test, so the tool has
  // to leave the finger, restore its icon and set both marks on its own.
  EXPECT_TRUE(step()->isIceActDone);
  EXPECT_FALSE(step()->dragObject) << "the ice leaves the finger by itself";
  EXPECT_TRUE(clip("panel2.ice")->visible);
  EXPECT_EQ(label("panel2.iceChk"), "check");
  EXPECT_EQ(label("panel1.bandageChk"), "blank") << "the bandages may come now";
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(step()->patientPose(), "happy");
}

// A scratch fades 0.3 every three counted moves and is gone at the fourth step; only the
// moves on the still opaque scratch scream.
struct FadeCase {
  // A running total since the ointment was picked up, not the moves of this row alone.
  int moves;
  double alpha;
  bool gone;
};
// The rows at 2 and 11 moves sit just before a step and show that nothing changes between steps:
// 11 moves are still three full steps, 1 - 3 * 0.3 = 0.1.
const FadeCase kFades[] = {{2, 1, false},   {3, 0.7, false},  {6, 0.4, false},
                           {9, 0.1, false}, {11, 0.1, false}, {12, 0, true}};

TEST_F(PT2Test, TheOintmentFadesAScratchInStepsOfThreeTenths) {
  showTreatment();
  pressOn("panel2.ointment");
  recorder().clear();
  int done = 0;
  for (const FadeCase& c : kFades) {
    SCOPED_TRACE(c.moves);
    // Sends only the moves missing to reach this row's total: 2, 1, 3, 3, 2 and 1, twelve in all
    // on the same scratch.
    moveTo(scratch(2), c.moves - done);
    done = c.moves;
    if (c.gone) {
      EXPECT_TRUE(step()->isscr[2]);
      EXPECT_EQ(label(scratch(2)), "blank");
    } else {
      // Repeated steps of 0.3 are not exact in floating point, hence the tolerance.
      EXPECT_NEAR(clip(scratch(2))->alpha, c.alpha, 1e-9);
      EXPECT_FALSE(step()->isscr[2]);
    }
  }
  EXPECT_EQ(plays("ScremSound_PT2"), 3) << "only while the scratch is whole";
  EXPECT_EQ(step()->scratchCount, 1);
}

TEST_F(PT2Test, TheSprayKillsAGermInThreePassesAndNeedsAllFour) {
  showTreatment();
  pressOn("panel2.bugspray");
  // Two passes leave the germ on its first frame; the third, sent after the recorder is cleared,
  // is the one that kills it and makes the cough.
  moveTo(germ(1), 2);
  EXPECT_EQ(frame(germ(1)), 1);
  EXPECT_EQ(frame("Dbugspray"), 2) << "spraying";
  recorder().clear();
  moveTo(germ(1));
  EXPECT_EQ(plays("ParrotSpray_PT2"), 1) << "the first and the fourth germ make the parrot cough";
  // The germ takes some frames to die away, so its flag and its blank label are read only after
  // these ticks.
  driver.wait(6);
  EXPECT_TRUE(step()->isg[1]);
  EXPECT_EQ(label(germ(1)), "blank");
  moveTo(germ(2), 3);
  driver.wait(6);
  EXPECT_EQ(plays("ParrotSpray_PT2"), 1) << "not the second";
  EXPECT_EQ(step()->bugCount, 2);
  // Put back with two of the four germs gone, the spray earns no check mark; the mark stays blank
  // and the tool can be taken up again for the rest.
  releaseOn("writingPad");
  EXPECT_EQ(label("panel2.bugsprayChk"), "blank");
  spray();
  EXPECT_TRUE(step()->isBugActDone);
  EXPECT_FALSE(step()->dragObject);
}

// A change of pose builds the parrot anew: what the tools did so far stays on it.
TEST_F(PT2Test, APoseChangeKeepsTheCoolingTheFadingAndTheGermsSprayedAway) {
  showTreatment();
  pressOn("panel2.ice");
  // Each tool is left partway: three rubs are one of this wound's three steps (frame 2), six
  // ointment moves leave the scratch at 0.4, and the third spray pass has only just hit the germ
  // when the pose changes.
  moveTo(wound(2), 3);
  releaseOn("writingPad");
  pressOn("panel2.ointment");
  moveTo(scratch(1), 6);
  releaseOn("writingPad");
  pressOn("panel2.bugspray");
  moveTo(germ(3), 3);
  step()->patientTo("sing");  // the germ is still dying away
  driver.wait(2);
  EXPECT_EQ(frame(wound(2)), 2);
  EXPECT_NEAR(clip(scratch(1))->alpha, 0.4, 1e-9);
  EXPECT_TRUE(step()->isg[3]) << "a germ sprayed away is gone in the new pose too";
  EXPECT_EQ(label(germ(3)), "blank");
}

TEST_F(PT2Test, TheInjectionsSwipeIsOneStrokeFromTheFirstPointToTheSecond) {
  showTreatment();
  // The same tool is dropped twice, first on the parrot at large and then on its own hit area;
  // only the second drop opens the swipe.
  dropOn("panel2.injection", "parrot");
  EXPECT_FALSE(step()->trace.shown) << "away from the injection place it goes back";
  EXPECT_TRUE(clip("panel2.injection")->visible);
  dropOn("panel2.injection", "injectionhit");
  ASSERT_TRUE(step()->trace.shown);
  EXPECT_TRUE(step()->busy);
  EXPECT_FALSE(step()->isWait) << "the parrot holds still";
  moveTo("arr.h2");
  EXPECT_EQ(step()->trace.lineCounter, 0) << "the second point first does nothing";
  moveTo("arr.h1");
  // Touching the first point and lifting must leave no progress behind, otherwise two separate
  // strokes could add up to one swipe. That is why the first point is touched again before the
  // second.
  releaseOn("arr.h1");
  EXPECT_EQ(step()->trace.lineCounter, 0) << "lifting the finger starts the swipe again";
  moveTo("arr.h1");
  moveTo("arr.h2");
  EXPECT_FALSE(step()->trace.shown);
  EXPECT_FALSE(clip("arr")->visible);
  // The swipe's end only hides the arrow; the done flag, the star and the release of busy are read
  // after the action has had ten ticks to play.
  driver.wait(10);
  EXPECT_TRUE(step()->isInjectionActDone);
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(label("panel2.injectionChk"), "check");
  EXPECT_EQ(step()->patientPose(), "sad");
  EXPECT_TRUE(step()->isWait) << "the star wakes the parrot's reaction again";
  dropOn("panel2.injection", "injectionhit");
  EXPECT_FALSE(step()->trace.shown) << "done once, it goes back";
  EXPECT_EQ(step()->toolCount, 1);
}

// While an action plays, a tool is picked up all the same; it does nothing and goes back.
TEST_F(PT2Test, AToolPickedWhileAnActionPlaysDoesNothingAndGoesBack) {
  showTreatment();
  // The open swipe holds busy for the rest of the test, since nothing here completes it.
  dropOn("panel2.injection", "injectionhit");
  ASSERT_TRUE(step()->busy);
  pressOn("panel2.ice");
  ASSERT_TRUE(step()->holding("Dice")) << "no guard at the pick";
  // Six moves would cool this wound completely if they counted, so a wound still on frame 1 shows
  // that none did.
  moveTo(wound(1), 6);
  EXPECT_EQ(frame(wound(1)), 1) << "no rub while busy";
  recorder().clear();
  releaseOn(wound(1));
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(plays("DropSound_PT2"), 1);
  EXPECT_TRUE(clip("panel2.ice")->visible);
}

}  // namespace
}  // namespace pt2_testing
