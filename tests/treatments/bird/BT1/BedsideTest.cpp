// The bedside steps: the injection's trace in one stroke, the thermometer's two readings, the
// syrup, the massage's twenty moves and the vomit that locks the other tools until the tissue's
// fifteen, and the bird's flinch under the syringe and the laser.

#include <functional>

#include "BT1Test.hpp"

namespace bt1_testing {
namespace {

// Tries three strokes: h2 alone, h1 and h2 parted by a release, then h1 and h2 in one. Just the
// last ends the trace, so a release must throw away the point already counted.
TEST_F(BT1Test, TheTraceCountsOnlyTheFirstPointThenTheSecondInOneStroke) {
  showTreatment();
  dropOn("panel2.injection", "hitinjection");
  ASSERT_TRUE(step()->trace.shown);
  moveTo("arr.h2");
  EXPECT_EQ(step()->trace.lineCounter, 0) << "the second point first counts nothing";
  moveTo("arr.h1");
  releaseHere();
  moveTo("arr.h2");
  EXPECT_TRUE(step()->trace.shown) << "a release between the points starts the trace again";
  EXPECT_FALSE(step()->isInjectionActDone);
  moveTo("arr.h1");
  moveTo("arr.h2");
  // The pose and the sound come with the second point; the mark and the star are read ten ticks
  // later.
  EXPECT_FALSE(step()->trace.shown);
  EXPECT_EQ(step()->patientPose(), "no") << "the needle hurts";
  EXPECT_EQ(plays("HurtSound_BT1"), 1);
  driver.wait(10);
  EXPECT_EQ(label("panel2.injectionChk"), "check");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(frame("panel2.injection"), 2) << "the used syringe back in the tray";
}

// A used syringe can still be picked up, so it is its used state that must refuse the flinch and
// the trace, not the tray.
TEST_F(BT1Test, TheUsedSyringeNeitherInjectsAgainNorMakesTheBirdFlinch) {
  showTreatment();
  injection();
  settle();
  pressOn("panel2.injection");
  EXPECT_EQ(frame("Dinjection"), 2);
  moveTo("bird.hit");
  EXPECT_EQ(step()->patientPose(), "sad");
  moveTo("hitinjection");
  // The very drop that opened the trace the first time.
  releaseOn("hitinjection");
  EXPECT_FALSE(step()->trace.shown);
  EXPECT_EQ(step()->toolCount, 1);
}

// The syringe (before its use) and the laser (before the germs are gone) make the bird flinch
// over its body; leaving the body or letting go brings it back to rest.
TEST_F(BT1Test, TheSyringeOverTheBodyMakesTheBirdFlinchAndLeavingItRestsIt) {
  showTreatment();
  pressOn("panel2.injection");
  moveTo("bird.hit");
  EXPECT_EQ(step()->patientPose(), "no");
  // A point outside bird.hit; the rest pose is read after one tick.
  driver.move({700, 450});
  driver.wait(1);
  EXPECT_EQ(step()->patientPose(), "sad") << "out of the body";
  moveTo("bird.hit");
  ASSERT_EQ(step()->patientPose(), "no");
  // Letting go ends the flinch although the pointer is still over the body.
  releaseOn("bird.hit");
  EXPECT_EQ(step()->patientPose(), "sad") << "the syringe back in the tray";
}

TEST_F(BT1Test, TheLaserMakesTheBirdFlinchUntilTheGermsAreGone) {
  showTreatment();
  microscope();
  settle();
  pressOn("panel2.laser");
  moveTo("bird.hit");
  EXPECT_EQ(step()->patientPose(), "no");
  // Let go outside bird.hit, so no close-up opens and laser() can start with a drop of its own.
  releaseOn("hitstar");
  EXPECT_EQ(step()->patientPose(), "sad");
  laser();
  settle();
  pressOn("panel2.laser");
  moveTo("bird.hit");
  EXPECT_EQ(step()->patientPose(), "sad") << "no flinch once the germs are gone";
  // The same drop that opened the close-up in laser(); now the panel stays at "zoomEnd" and the
  // state at menu.
  releaseOn("bird.hit");
  EXPECT_EQ(label("zoomPanel"), "zoomEnd") << "nor a second laser zoom";
  EXPECT_EQ(step()->GameState_T, "menu");
}

// The first reading gives the star; later ones just show how the bird is: fever with three spots
// healed, normal after the fourth.
TEST_F(BT1Test, TheThermometerReadsAFeverUntilTheFourthHealDropThenNormal) {
  showTreatment();
  EXPECT_EQ(reading(), "fever");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel2.thermometerChk"), "check");
  EXPECT_EQ(step()->patientPose(), "sad") << "the reading over";
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(reading(), "fever") << "still ill";
  EXPECT_EQ(step()->toolCount, 1) << "a second reading gives no star";
  microscope();
  settle();
  laser();
  settle();
  for (int i = 1; i <= 3; ++i) healDrop(i);
  settle();
  EXPECT_EQ(reading(), "fever") << "one spot still sore";
  healDrop(4);
  settle();
  // Dropped directly and not through reading(), which looks near the end and couldn't show that
  // "normal" stands before the first beep.
  dropOn("panel2.thermometer", "hitmouth");
  wait(thermometer2_42::FIRST_BEEP - 1);
  EXPECT_EQ(label("bird.inbird.tempTxt"), "normal") << "a healed bird reads normal at once";
  wait(30);
  EXPECT_EQ(step()->patientPose(), "sad");
  EXPECT_FALSE(step()->busy);
}

TEST_F(BT1Test, ASecondSyrupRunsFullyButGivesNoStar) {
  showTreatment();
  syrup();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(plays("SipSound_BT1"), 1);
  EXPECT_EQ(stops("SipSound_BT1"), 1);
  // The first laugh must be over, or the happy pose below could be left from the first syrup.
  settle();
  syrup();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(step()->patientPose(), "happy");
}

TEST_F(BT1Test, TwentyMassageMovesOverTheBodyGiveTheStarAndTheBirdIsSick) {
  showTreatment();
  pressOn("panel1.massagehand");
  for (int i = 0; i < 5; ++i) moveTo("hitstar");  // over the head: no count
  EXPECT_EQ(step()->massage.counter, 0);
  const rt::Point c = driver.centerOf("step.bird.hit");
  // Nineteen moves, one short of the star, swinging between 5 left and 5 right of the centre so
  // that the pointer changes place each time.
  for (int i = 0; i < Step_BT1::MASSAGE_MOVES - 1; ++i) driver.move({c.x + (i % 2 ? 5 : -5), c.y});
  EXPECT_EQ(step()->patientPose(), "no");
  EXPECT_EQ(frame("Dmassagehand"), 2) << "rubbing";
  EXPECT_TRUE(step()->child("masaagearr")->visible);
  releaseHere();
  EXPECT_FALSE(step()->child("masaagearr")->visible);
  EXPECT_EQ(step()->massage.counter, Step_BT1::MASSAGE_MOVES - 1) << "kept when let go";
  EXPECT_EQ(step()->toolCount, 0);
  pressOn("panel1.massagehand");
  // The twentieth move: the 19 kept over the release plus this one reach MASSAGE_MOVES.
  moveTo("bird.hit");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel1.massagehandChk"), "check");
  EXPECT_TRUE(step()->isVomitMouth);
  EXPECT_EQ(label("panel2.tissueChk"), "blank");
  EXPECT_EQ(label("panel2.tissue"), "shake");
  EXPECT_EQ(plays("VomitSound_BT1"), 1);
  EXPECT_FALSE(step()->dragObject) << "the hand is put away";
  // One tick past the vomit's end, when the pose has passed to the lasting dirty beak.
  driver.wait(Budgievomit_53::END + 1);
  EXPECT_EQ(step()->patientPose(), "vomitnormal");
}

// While the beak is dirty every tool but the massage hand and the tissue goes back without
// effect, its hint off.
struct LockedTool {
  const char* icon;
  const char* target;
};
// Each tool is paired with the target where its own helper drops it, so a refusal comes from the
// dirty beak and not from a missed drop.
const LockedTool kLocked[] = {
    {"panel2.injection", "hitinjection"},
    {"panel2.thermometer", "hitmouth"},
    {"panel1.microscope", "bird.hit"},
    {"panel1.syrup", "hitmouth"},
};

TEST_F(BT1Test, TheVomitInTheBeakLocksTheOtherToolsUntilTheTissue) {
  showTreatment();
  massage();
  driver.wait(Budgievomit_53::END + 1);
  ASSERT_EQ(step()->patientPose(), "vomitnormal");
  for (const LockedTool& t : kLocked) {
    SCOPED_TRACE(t.icon);
    pressOn(t.icon);
    moveTo(t.target);
    EXPECT_EQ(frame("hand"), 1) << "no hint";
    releaseOn(t.target);
    EXPECT_FALSE(step()->busy);
    EXPECT_FALSE(step()->dragObject);
    EXPECT_EQ(step()->patientPose(), "vomitnormal");
    EXPECT_EQ(frame("zoomPanel"), 1);
  }
  // The one star is the massage's; the refused tools added none.
  EXPECT_EQ(step()->toolCount, 1);
  // More massage counts on, with no star and no more vomit.
  rubOn("panel1.massagehand", "bird.hit", Step_BT1::MASSAGE_MOVES, 6);
  // Twenty more moves fill the count again, yet the star and the vomit belong to the first time.
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(plays("VomitSound_BT1"), 1);
  EXPECT_EQ(step()->patientPose(), "vomitnormal");
}

TEST_F(BT1Test, TheTissueWaitsForTheMassageAndCleansTheBeakInFifteenMovesOverIt) {
  showTreatment();
  pressOn("panel2.tissue");
  EXPECT_FALSE(step()->dragObject) << "not before the massage";
  massage();
  driver.wait(Budgievomit_53::END + 1);
  pressOn("panel2.tissue");
  ASSERT_TRUE(step()->holding("Dtissue"));
  EXPECT_EQ(frame("panel2.tissue"), 2) << "the box stays, open";
  EXPECT_EQ(label("hand"), "h_mouth");
  for (int i = 0; i < 5; ++i) moveTo("bird.hit");  // the body is not the beak
  EXPECT_EQ(step()->tissue.counter, 0);
  const rt::Point beak = driver.centerOf("step.hitmouth");
  // Fourteen moves, i from 0 to 13, the last at beak.x + 1, so beak.x + 2 below is a real
  // fifteenth move.
  for (int i = 0; i < Step_BT1::TISSUE_MOVES - 1; ++i) driver.move({beak.x + (i % 2), beak.y});
  EXPECT_TRUE(step()->isVomitMouth);
  driver.move({beak.x + 2, beak.y});
  EXPECT_FALSE(step()->isVomitMouth);
  EXPECT_EQ(step()->patientPose(), "happy");
  EXPECT_EQ(label("panel2.tissueChk"), "check");
  EXPECT_EQ(frame("panel2.tissue"), 1);
  // One star from the massage and one from the tissue.
  EXPECT_EQ(step()->toolCount, 2);
}

}  // namespace
}  // namespace bt1_testing
