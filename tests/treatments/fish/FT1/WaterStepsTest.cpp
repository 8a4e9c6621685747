// The water's care: the filter's one star, the pump's fill by taps and by holding, the fumes,
// the medicine's three drops and a medicine given again.

#include "FT1Test.hpp"
#include "treatments/fish/FT1/patient/FishTank_FT1.hpp"
#include "treatments/fish/FT1/patient/Mc_fishgold_12.hpp"
#include "treatments/fish/FT1/props/Props_FT1.hpp"

namespace ft1_testing {
namespace {

// The star comes from the filter's end. The direct call to afterFilterWater repeats that end, and
// toolCount must stay at 1. The second drop then has to leave the icon back in the panel and the
// tank's filter on frame 1.
TEST_F(FT1Test, TheFilterClearsBothLayersAndGivesOneStar) {
  showTreatment();
  filter();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(plays("StarSound_FT1"), 1);
  EXPECT_EQ(frame("tank.greenwater"), water_layer_51::END);
  EXPECT_EQ(frame("tank.greenwater1"), water_layer_51::END) << "both layers have cleared";
  EXPECT_EQ(frame("tank.tankfilter"), 1) << "the filter has left the tank";
  EXPECT_EQ(stops("WaterSuck_FT1"), 1);
  // Whatever else reports the clean water, the filter's end has come once.
  step()->afterFilterWater();
  EXPECT_EQ(step()->toolCount, 1);
  dropOn("panel2.filtermachine", "tank.hit");
  EXPECT_FALSE(step()->busy) << "a second filtering is refused";
  EXPECT_EQ(frame("tank.tankfilter"), 1);
  EXPECT_TRUE(clip("panel2.filtermachine")->visible);
}

// How the bottle fills: each press and each release one step, each frame held one more; 24
// steps fill it. A pump let go away from it goes on until the bottle is full.
struct PumpRow {
  const char* how;
  int taps;
  int framesHeld;     // per tap; 0: the press and its release within one frame
  // When false, the loop in the test breaks before the release, so the finger is still down while
  // the results are checked.
  bool releasesLast;  // the last press is let go again
  bool letGoAway;     // ... away from the pump
  bool full;
  // Read only in rows that are not full; the 0 in the full rows is never compared.
  int bottleFrame;  // where the bottle stands when not full
};
// The bottle starts on frame 1 and moves one frame per step. Eleven quick taps make 11 * 2 = 22
// steps, so it stands on 23; twelve make the full 24. A press held for 22 frames makes 1 + 22 = 23
// steps, frame 24, and one more frame fills it. Two presses of ten frames make 2 * (1 + 10 + 1) =
// 24.
const PumpRow kPump[] = {
    {"eleven quick taps", 11, 0, true, false, false, 23},
    {"twelve quick taps", 12, 0, true, false, true, 0},
    {"held for 22 frames", 1, 22, false, false, false, 24},
    {"held for 23 frames", 1, 23, false, false, true, 0},
    {"two presses of ten frames", 2, 10, true, false, true, 0},
    {"one tap let go away from the pump", 1, 0, true, true, true, 0},
};

class PumpTest : public FT1Test, public ::testing::WithParamInterface<PumpRow> {};

TEST_P(PumpTest, FillsTheBottle) {
  const PumpRow& r = GetParam();
  showTreatment();
  placeRemover();
  ASSERT_EQ(label("hand"), "h_pump") << "the hint points at the pump";
  // Stops early once the bottle is full, because the remover then takes the pump away and there is
  // nothing left to press.
  for (int i = 0; i < r.taps && !step()->isPoisonActDone; ++i) {
    quickPress(PUMP);
    if (r.framesHeld > 0) driver.wait(r.framesHeld);
    // Leaves before the checks on the first tap as well, so the two held rows skip the hint and
    // the pose.
    if (i == r.taps - 1 && !r.releasesLast) break;
    if (r.letGoAway)
      quickReleaseAt({400, 460});
    else
      quickRelease(PUMP);
    // Let go away from the pump, the filling runs on by itself. The press was step 1, so at most
    // 23 steps remain and 30 ticks cover them.
    driver.wait(r.letGoAway ? 30 : 1);
    if (i == 0) {
      EXPECT_EQ(label("hand"), "") << "the press takes the hint away";
      // After the first tap only the row let go away from the pump has a full bottle; in the
      // others the fish is still in the poisoned water.
      EXPECT_EQ(step()->patientPose(), r.full && r.letGoAway ? "sleep" : "shiver");
    }
  }
  EXPECT_EQ(step()->isPoisonActDone, r.full);
  if (r.full) {
    EXPECT_EQ(label("panel2.poisonremoverChk"), "check");
    EXPECT_EQ(frame("tank.tankpoisonremover"), 1) << "the remover has left the tank";
    EXPECT_EQ(frame("panel2.poisonremover"), 2) << "the icon shows the used remover";
    EXPECT_EQ(frame("Dpoisonremover"), 2);
    EXPECT_FALSE(clip("tank.smoke")->visible);
    EXPECT_EQ(step()->patientPose(), "sleep") << "the heart is still weak";
    // This matters most for the row held for 23 frames: its finger never lets go, so the end of
    // the step has to clear the flag without a release.
    EXPECT_FALSE(step()->isPumpPressed);
  } else {
    EXPECT_EQ(frame(BOTTLE), r.bottleFrame);
    EXPECT_TRUE(clip("tank.smoke")->visible);
  }
}

// The tests are named row0 to row5 in table order, as GoogleTest accepts only letters, digits and
// underscores in these names.
INSTANTIATE_TEST_SUITE_P(Ways, PumpTest, ::testing::ValuesIn(kPump),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

TEST_F(FT1Test, TheFumesShowUntilTheFrameTheBottleIsFull) {
  showTreatment();
  EXPECT_TRUE(clip("tank.smoke")->visible);
  placeRemover();
  // Taken before the press, since the clip can no longer be asked for its place once the remover
  // has left.
  const rt::Point pump = driver.centerOf(std::string("step.") + PUMP);
  quickPress(PUMP);
  // The press and 22 held frames make 23 steps, one short of full, so the smoke has to be there
  // after each of them.
  for (int i = 0; i < 22; ++i) {
    driver.wait(1);
    ASSERT_TRUE(clip("tank.smoke")->visible) << "frame " << i + 1 << " after the press";
  }
  // The 24th step fills the bottle, and the smoke goes in that same frame.
  driver.wait(1);
  EXPECT_FALSE(clip("tank.smoke")->visible);
  EXPECT_TRUE(step()->isPoisonActDone);
  quickReleaseAt(pump);  // the pump has gone with the remover
  driver.wait(200);
  EXPECT_FALSE(clip("tank.smoke")->visible) << "gone for good";
}

// The counterpart of the pump rows that end in "sleep": with the heart already shocked, the same
// step ends in "normal".
TEST_F(FT1Test, ThePoisonStepEndsWithTheFishSwimmingOnceTheShocksAreDone) {
  showTreatment();
  heartMonitor();
  settle();
  shocks();
  settle();
  poisonRemover();
  EXPECT_EQ(step()->patientPose(), "normal");
}

TEST_F(FT1Test, TheMedicineTakesThreeDropsAndGivesItsStarOnce) {
  showTreatment();
  cureUpTo("medicine");
  // The earlier steps have given stars of their own, so the medicine's star is counted from here.
  const int stars = step()->toolCount;
  recorder().clear();
  dropOn("panel1.medicine", "tank.hit");
  EXPECT_EQ(step()->patientPose(), "takedrop");
  EXPECT_EQ(frame("panel1.medicine"), 2) << "the icon shows the medicine in the hand";
  EXPECT_EQ(frame("drop1"), 1);
  EXPECT_FALSE(clip("arr")->visible) << "the arrow waits for the fish to open its mouth";
  // The arrow appears only when the fish's clip has played to its end, one tick past its last
  // frame.
  driver.wait(fishsick_26::END + 1);
  EXPECT_TRUE(clip("arr")->visible);
  for (int drop = 1; drop <= Step_FT1::DROPS; ++drop) {
    SCOPED_TRACE("drop " + std::to_string(drop));
    moveTo("drop1");
    // The drop counts as soon as the finger reaches the bottle, not when it lands.
    EXPECT_EQ(step()->medicineDrops.dropped, drop);
    if (drop < Step_FT1::DROPS) {
      EXPECT_EQ(frame("drop1"), 2);
      EXPECT_EQ(label("arr"), "blank");
      // A second touch during the fall must not count, otherwise one long stroke could use up all
      // the drops.
      moveTo("drop1");
      EXPECT_EQ(step()->medicineDrops.dropped, drop) << "no drop while one falls";
    }
    // Lets the falling drop finish, so that the next pass of the loop can squeeze again.
    driver.wait(droo_67::END + 1);
    if (drop < Step_FT1::DROPS) {
      EXPECT_NE(label("arr"), "blank") << "the arrow again for the next drop";
    }
  }
  EXPECT_EQ(plays("CreamDrop_FT1"), 3);
  EXPECT_EQ(label("drop1"), "blank");
  EXPECT_EQ(label("arr"), "blank");
  EXPECT_EQ(label("panel1.medicineChk"), "check");
  EXPECT_EQ(frame("panel1.medicine"), 1);
  EXPECT_EQ(step()->toolCount, stars + 1);
  EXPECT_FALSE(step()->busy);
  // Either pose is accepted here, as the fish may already have gone on to its jump.
  EXPECT_TRUE(step()->patientPose() == "getnormal" || step()->patientPose() == "jump");

  settle();
  driver.wait(40);
  dropOn("panel1.medicine", "tank.hit");
  ASSERT_EQ(step()->patientPose(), "takedrop") << "the medicine can be given again";
  driver.wait(fishsick_26::END + 1);
  for (int drop = 1; drop <= Step_FT1::DROPS; ++drop) squeeze();
  EXPECT_EQ(step()->patientPose() == "getnormal" || step()->patientPose() == "jump", true);
  // The second dose plays through to its end like the first, but the tool was already counted.
  EXPECT_EQ(step()->toolCount, stars + 1) << "no second star";
  EXPECT_EQ(label("panel1.medicineChk"), "check");
}

TEST_F(FT1Test, AToolLetGoOffTheTankGoesBackWithNothingChanged) {
  showTreatment();
  for (const char* icon : {"panel2.filtermachine", "panel2.poisonremover"}) {
    SCOPED_TRACE(icon);
    // Cleared for each icon, so the single DropSound_FT1 expected below belongs to this drop
    // alone.
    recorder().clear();
    dropOn(icon, "writingPad");
    EXPECT_TRUE(clip(icon)->visible);
    EXPECT_FALSE(step()->busy);
    EXPECT_EQ(plays("DropSound_FT1"), 1);
    EXPECT_EQ(label("hand"), "") << "the hint goes with the tool";
  }
  EXPECT_EQ(step()->toolCount, 0);
}

}  // namespace
}  // namespace ft1_testing
