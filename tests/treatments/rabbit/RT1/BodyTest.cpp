// The towel, the cotton, the powder and the thorns: counts shared over the spots, a spot
// powdered once, a thorn carried through releases, and the targets kept through pose changes.

#include <cctype>
#include <functional>
#include <string>

#include "RabbitTest.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"

namespace rt1_testing {
namespace {

TEST_F(RabbitTest, TheTowelsCountIsSharedAndItsThirdMoveWipesTheSpotUnderIt) {
  showTreatment();
  pressOn("panel1.towel");
  // One counter serves both spots: d1 makes it 1, d3 makes it 2 and d1 again makes it 3. So d1 is
  // wiped after only two moves of its own, and d3 gets nothing for its one.
  moveTo(on("d1"));
  moveTo(on("d3"));
  EXPECT_EQ(frame(on("d1")), 1);
  EXPECT_EQ(frame(on("d3")), 1);
  moveTo(on("d1"));
  EXPECT_TRUE(step()->done("d1")) << "the third move over either spot wipes the one under it";
  EXPECT_FALSE(step()->done("d3"));
  // Over the wiped spot and off the spots nothing counts.
  for (int i = 0; i < 5; ++i) moveAt(rt1::kDust[0].x, rt1::kDust[0].y);
  moveTo("hitstar", 5);
  // The wipe set the counter back to zero, and neither the five moves over the wiped place nor the
  // five off the spots raised it. The three moves on d3 below therefore start from nothing.
  EXPECT_EQ(step()->towel.counter, 0);
  EXPECT_EQ(step()->dustCount, 1);
  moveTo(on("d3"), 3);
  EXPECT_TRUE(step()->done("d3"));
}

TEST_F(RabbitTest, TheNinthWipedSpotEndsTheTowelAtOnceWithTheIconBackInTheTray) {
  showTreatment();
  towel();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_TRUE(clip("panel1.towel")->visible);
  // The dragged copy is parked at a negative x, left of the stage, while the icon in the tray is
  // shown again.
  EXPECT_LT(clip("Dtowel")->x, 0) << "parked";
  EXPECT_EQ(label("rabbit"), "laugh");
  for (const rt1::TargetPlace& d : rt1::kDust) EXPECT_EQ(label(on(std::string(d.name))), "blank");
}

TEST_F(RabbitTest, TheCottonsCountIsSharedAndTheRabbitSqueaksOnlyFromRest) {
  showTreatment();
  pressOn("panel1.cotton");
  EXPECT_EQ(frame("panel1.cotton"), 2) << "the icon shows the cotton in use";
  // The first counted move finds the rabbit at rest, so it squeaks and lifts the leg. The next
  // three bring the shared count to 4 without a sound, and the fifth heals scr2, the scratch under
  // the cotton at that moment, though scr1 took the first move.
  moveTo(on("scr1"));
  EXPECT_EQ(plays("Rabbit3_RT1"), 1);
  EXPECT_EQ(label("rabbit"), "legup2") << "scr1 lifts the back leg";
  // While the leg is up the moves still count, but give no squeak.
  moveTo(on("scr2"), 3);
  EXPECT_EQ(plays("Rabbit3_RT1"), 1);
  moveTo(on("scr2"));
  EXPECT_TRUE(step()->done("scr2")) << "the fifth counted move heals the scratch under it";
  EXPECT_FALSE(step()->done("scr1"));
  releaseOn("bodyhit");
  EXPECT_EQ(frame("panel1.cotton"), 1);
}

TEST_F(RabbitTest, APowderedSpotNeverTakesAnotherPuffAndThePowderComesBackToTheFinger) {
  showTreatment();
  pressOn("panel1.powder.inpowder");
  EXPECT_FALSE(clip("panel1.powder")->visible) << "the powder icon waits while it is held";
  // A single move onto a fresh spot is enough to start a puff, unlike the towel and the cotton,
  // which count several.
  moveTo(on("sp1"));
  EXPECT_FALSE(step()->dragObject) << "the puff plays off the finger";
  // Despite its name, this flag is true while the puff plays, the very time when a press on the
  // towel is refused.
  EXPECT_TRUE(step()->isClickable);
  pressOn("panel1.towel");
  EXPECT_FALSE(step()->dragObject) << "no tool while a puff plays";
  // The puff clip's "blank" label marks its end, and only then does the powder return to the
  // finger. The limit of 20 keeps a puff that never ends from hanging the test.
  driver.until("step.powder1", "label", "blank", 20);
  EXPECT_TRUE(step()->holding("Dpowder")) << "back on the finger after the puff";
  // The puff is placed and turned by the entry of its table that matches the spot, here the first
  // for sp1.
  EXPECT_EQ(clip("powder1")->x, rt1::kPuffs[0].x);
  EXPECT_EQ(clip("powder1")->rotation, rt1::kPuffs[0].angle);
  // Taken before the moves over the powdered spot, so that the comparison is about new puffs only.
  const int puffs = plays("PowderSound_RT1");
  for (int i = 0; i < 3; ++i) moveAt(rt1::kSoreSpots[0].x, rt1::kSoreSpots[0].y);
  EXPECT_EQ(plays("PowderSound_RT1"), puffs) << "a powdered spot takes no second puff";
  EXPECT_EQ(step()->spotCount, 1);
  // Starts at 1 because sp1 already has its powder. Each puff has to finish before the next move,
  // since the powder is off the finger while it plays.
  for (std::size_t i = 1; i < rt1::kSoreSpots.size(); ++i) {
    moveTo(on(std::string(rt1::kSoreSpots[i].name)));
    driver.until("step.powder1", "label", "blank", 20);
  }
  // The finger was never lifted in this test: the last spot itself sends the powder back.
  EXPECT_FALSE(step()->dragObject) << "after the seventh the powder is back in the tray";
  EXPECT_TRUE(clip("panel1.powder")->visible);
  EXPECT_EQ(label("panel1.powderChk"), "check");
}

TEST_F(RabbitTest, APulledThornRidesThroughReleasesUntilItReachesTheTray) {
  showTreatment();
  pressOn("panel2.needleremover");
  moveTo("hitn1");
  ASSERT_TRUE(step()->holding("Dneedleremover1"));
  EXPECT_EQ(step()->GameState_RT1, "pause");
  EXPECT_EQ(label("tray"), "act1");
  // Frame 2 of the thorn on the rabbit is its pulled state; an untouched one stays on frame 1.
  EXPECT_EQ(frame(on("n1")), 2);
  releaseOn("bodyhit");
  EXPECT_TRUE(step()->holding("Dneedleremover1")) << "lifting the finger keeps the thorn";
  pressOn("bodyhit");
  moveTo("bodyhit");
  EXPECT_TRUE(step()->holding("Dneedleremover1"));
  // Moving over the tray is what drops the thorn, with no release. It swaps the loaded tweezers
  // for the empty ones, ends the pause and raises the count.
  moveTo("tray.intray");
  EXPECT_TRUE(step()->holding("Dneedleremover")) << "dropped: the empty tweezers are back";
  EXPECT_EQ(step()->GameState_RT1, "menu");
  EXPECT_EQ(step()->needleCount, 1);
  // The tray is still leaving: no thorn is pulled before it has gone.
  moveTo("hitn2");
  EXPECT_FALSE(step()->done("n2"));
  // Frame 4 is the sign that the tray has gone. The same move onto hitn2 that did nothing a moment
  // ago now pulls the thorn.
  driver.until("step.tray", "frame", "4", 20);
  moveTo("hitn2");
  EXPECT_TRUE(step()->done("n2"));
  // A thorn pulled once is never pulled again, in any pose.
  moveTo("tray.intray");
  driver.until("step.tray", "frame", "4", 20);
  // A new pose shows the rabbit afresh, yet n1 must still be known as pulled: the count stays at 2
  // and the tweezers stay empty.
  step()->patientTo("normal");
  moveTo("hitn1");
  EXPECT_EQ(step()->needleCount, 2);
  EXPECT_TRUE(step()->holding("Dneedleremover"));
}

TEST_F(RabbitTest, EveryPoseShowsTheWorkDoneSoFar) {
  showTreatment();
  pressOn("panel1.towel");
  // Three moves are exactly one wipe. Together with one thorn this gives a finished target of each
  // kind, to compare in every pose with the untouched d6 and n4.
  moveTo(on("d5"), 3);
  releaseOn("bodyhit");
  pressOn("panel2.needleremover");
  moveTo("hitn3");
  moveTo("tray.intray");
  driver.until("step.tray", "frame", "4", 20);
  releaseOn("bodyhit");
  for (const char* pose : {"normal", "legup1", "shaking", "laugh", "legup2"}) {
    step()->patientTo(pose);
    EXPECT_EQ(label(on("d5")), "blank") << pose;
    EXPECT_EQ(frame(on("d6")), 1) << pose;
    EXPECT_EQ(frame(on("n3")), 2) << pose;
    EXPECT_EQ(frame(on("n4")), 1) << pose;
  }
}

TEST_F(RabbitTest, OnlyTheEighthThornInTheTrayFreesTheBandages) {
  showTreatment();
  EXPECT_EQ(label("panel1.bandageChk"), "uncheck");
  pressOn("panel2.needleremover");
  // Stops one short of THORNS, so that the mark can be read with a single thorn missing before the
  // last one is pulled.
  for (int n = 1; n < Step_RT1::THORNS; ++n) pullThorn(n);
  EXPECT_EQ(label("panel1.bandageChk"), "uncheck");
  pullThorn(Step_RT1::THORNS);
  EXPECT_EQ(label("panel1.bandageChk"), "blank");
  EXPECT_EQ(label("panel2.needleremoverChk"), "check");
  EXPECT_FALSE(step()->dragObject) << "the tweezers are back in the tray";
}

// A first touch of the powder that ends off the rabbit puts it back as it was: taken up again it
// powders every sore spot and earns its star.
struct FirstTouch {
  const char* how;
  // Has to end with the powder off the finger, which the test asserts before it takes the powder
  // up again.
  std::function<void(RabbitTest&)> touch;
};

class PowderTouchedFirstTest : public RabbitTest,
                               public ::testing::WithParamInterface<FirstTouch> {};

TEST_P(PowderTouchedFirstTest, ThePowderStillPowdersEverySpotAndEarnsItsStar) {
  showTreatment();
  GetParam().touch(*this);
  ASSERT_FALSE(step()->dragObject) << "back in its tray";
  EXPECT_TRUE(clip("panel1.powder")->visible);
  pressOn("panel1.powder.inpowder");
  ASSERT_TRUE(step()->holding("Dpowder"));
  for (const rt1::TargetPlace& spot : rt1::kSoreSpots) {
    const std::string name(spot.name);
    // A spot on frame 1 has no powder yet. Skipping the others matters for the third case, where
    // sp1 was done by the first touch and would start no new puff.
    if (frame(on(name)) != 1) continue;  // powdered by the first touch
    moveTo(on(name));
    waitUntil("powder1", "blank", 20);
  }
  releaseOn("bodyhit");
  EXPECT_EQ(label("panel1.powderChk"), "check");
  // The total includes a spot powdered by the first touch, so an earlier puff is neither lost nor
  // counted twice.
  EXPECT_EQ(step()->spotCount, int(rt1::kSoreSpots.size()));
}

INSTANTIATE_TEST_SUITE_P(RabbitTest, PowderTouchedFirstTest,
                         ::testing::Values(FirstTouch{"tapped in its tray",
                                                      [](RabbitTest& t) {
                                                        t.tapOn("panel1.powder.inpowder");
                                                      }},
                                           FirstTouch{"picked and let go off the rabbit",
                                                      [](RabbitTest& t) {
                                                        t.pressOn("panel1.powder.inpowder");
                                                        t.moveTo("hitstar");
                                                        t.releaseOn("writingPad");
                                                      }},
                                           FirstTouch{"let go after its first puff",
                                                      [](RabbitTest& t) {
                                                        t.pressOn("panel1.powder.inpowder");
                                                        t.moveTo(t.on("sp1"));
                                                        t.waitUntil("powder1", "blank", 20);
                                                        t.releaseOn("writingPad");
                                                      }}),
                         [](const ::testing::TestParamInfo<FirstTouch>& info) {
                           std::string name;
                           // GoogleTest takes no spaces in a test's name, so only the letters are
                           // kept: "tapped in its tray" becomes "tappedinitstray". The cast is
                           // needed because isalpha is undefined for negative char values.
                           for (const char* c = info.param.how; *c; ++c)
                             if (std::isalpha(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// The back key during a puff: the puff's end behind the exit popup puts no powder on the
// finger, the popup's buttons answer, and the powder comes back to the finger once No has
// closed it, to puff the next spot.
TEST_F(RabbitTest, APuffEndingBehindTheExitPopupWaitsForItToCloseBeforeThePowderComesBack) {
  showTreatment();
  pressOn("panel1.powder.inpowder");
  moveTo(on("sp1"));
  ASSERT_TRUE(step()->isClickable) << "the puff plays";
  driver.back();
  ASSERT_EQ(step()->GameState_RT1, "exitPopup");
  // The puff plays on behind the popup and its spot is counted as usual; only the powder's return
  // to the finger is held back.
  driver.until("step.powder1", "label", "blank", 20);
  EXPECT_EQ(step()->spotCount, 1);
  EXPECT_FALSE(clip("Dpowder")->visible) << "no powder on the finger over the popup";
  pressOn("panel1.towel");
  EXPECT_FALSE(step()->holding("Dtowel")) << "the tray beside the popup takes no press";
  releaseOn("panel1.towel");
  // The popup has to finish opening before its No button is tapped.
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_RT1, "menu");
  // The powder is looked for one tick after the popup closes, not in the same moment as the tap.
  driver.wait(1);
  EXPECT_TRUE(step()->holding("Dpowder"));
  EXPECT_TRUE(clip("Dpowder")->visible) << "back on the finger";
  // Pressing directly on the spot is enough to start its puff once the powder is held again.
  pressOn(on("sp2"));
  driver.until("step.powder1", "label", "blank", 20);
  EXPECT_EQ(step()->spotCount, 2) << "and it puffs the next spot";
}

}  // namespace
}  // namespace rt1_testing
