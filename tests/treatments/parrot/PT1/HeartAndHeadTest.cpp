// The heart monitor's readings, the shocks, the ice on the head and the head bandage, each as a
// finger plays it, with the refusals that keep the cure from a dead end.

#include "PT1Test.hpp"

namespace pt1_testing {
namespace {

std::string rateText(const PT1Test& t) {
  auto text = t.step()->childAs<rt::TextField>("ratemoniter.rateTemp");
  return text ? text->text : "(none)";
}

// Each reading counts ten frames before the screen shows it (10, 25, 10); between readings the
// monitor stays on the finger, and while it is held no press acts.
TEST_F(PT1Test, ThreeReadingsShowTheirRatesAfterTenFramesAndTheMonitorComesBack) {
  showTreatment();
  pressOn("panel2.heartmachine");
  const char* rates[] = {"10", "25", "10"};
  for (int r = 0; r < Step_PT1::READINGS; ++r) {
    SCOPED_TRACE("reading " + std::to_string(r + 1));
    moveTo("hitheart");
    releaseOn("hitheart");
    EXPECT_EQ(step()->GameState_T, "heartMachine");
    EXPECT_TRUE(step()->busy);
    tapOn("writingPad");
    EXPECT_EQ(step()->GameState_T, "heartMachine") << "no checklist during a reading";
    driver.wait(Step_PT1::READING_FRAMES - 6);
    EXPECT_TRUE(step()->isRateCheck) << "still counting";
    driver.wait(4);
    EXPECT_EQ(rateText(*this), rates[r]);
    if (r + 1 < Step_PT1::READINGS) {
      ASSERT_TRUE(step()->holding("Dheartmachine")) << "back on the finger";
      moveTo("panel1");
      releaseOn("panel1");
      EXPECT_TRUE(step()->holding("Dheartmachine")) << "let go away from the heart it stays";
      tapOn("btn_Back");
      EXPECT_NE(step()->GameState_T, "exitPopup") << "no press acts while it is held";
    }
  }
  EXPECT_EQ(label("panel2.heartmachineChk"), "check");
  EXPECT_EQ(label("panel1.shockmachineChk"), "blank");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->toolCount, 1);
  // A fourth drop changes nothing: the mark shows "check".
  dropOn("panel2.heartmachine", "hitheart");
  driver.wait(Step_PT1::READING_FRAMES + 1);
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_FALSE(step()->isRateCheck);
  EXPECT_EQ(step()->GameState_T, "menu");
}

// Before the three readings the shock machine's mark says "not yet": it is not picked up, so the
// heart monitor's star can still come and the back key keeps working.
TEST_F(PT1Test, TheShockMachineWaitsForTheThirdReading) {
  showTreatment();
  dropOn("panel1.shockmachine", "hitheart");
  EXPECT_FALSE(step()->isShock);
  EXPECT_FALSE(step()->child("shockmachine1")->visible);
  EXPECT_EQ(step()->GameState_T, "menu");
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup") << "the back key still opens the exit question";
  driver.back();
  heartMonitor();
  EXPECT_EQ(step()->toolCount, 1);
  shocks();
  EXPECT_EQ(step()->toolCount, 2);
}

// From the press on the machine to the shock pose's frame 6 the rate rises by 3 a frame; after
// the third shock the screen goes blank and the three next tools open.
TEST_F(PT1Test, EachShockRaisesTheRateUntilThePoseStopsItAndTheThirdEndsTheStep) {
  showTreatment();
  heartMonitor();
  dropOn("panel1.shockmachine", "hitheart");
  ASSERT_TRUE(step()->isShock);
  const int before = step()->heartBeat;
  tapOn("shockmachine1");
  EXPECT_TRUE(step()->canIncrease);
  tapOn("shockmachine1");
  EXPECT_EQ(step()->shockCount, 1) << "no second shock while one plays";
  const int rising = step()->heartBeat;
  EXPECT_GT(rising, before);
  driver.wait(1);
  EXPECT_EQ(step()->heartBeat, rising + Step_PT1::RATE_STEP) << "3 a frame";
  EXPECT_EQ(rateText(*this), std::to_string(step()->heartBeat));
  driver.wait(8);
  EXPECT_FALSE(step()->canIncrease) << "the pose's frame 6 ends the rise";
  const int risen = step()->heartBeat;
  driver.wait(3);
  EXPECT_EQ(step()->heartBeat, risen);
  for (int t = 0; t < 40 && !step()->isShock; ++t) driver.wait(1);
  for (int s = 2; s <= Step_PT1::SHOCKS; ++s) {
    tapOn("shockmachine1");
    for (int t = 0; t < 40 && !step()->isShock && !step()->isShockActDone; ++t) driver.wait(1);
  }
  EXPECT_TRUE(step()->isShockActDone);
  EXPECT_EQ(label("ratemoniter"), "blank");
  for (const char* mark : {"panel2.injectionChk", "panel2.eyedropChk", "panel2.iceChk"})
    EXPECT_EQ(label(mark), "blank") << mark;
  EXPECT_EQ(step()->patientPose(), "happy");
}

// Every third counted rub moves the spot under the ice one frame on; the count runs on across
// spots, a partly cooled spot keeps its frame through a pose change, a cooled one shows "end".
TEST_F(PT1Test, TheIceCoolsTheSpotUnderItAndKeepsItsProgressThroughPoses) {
  showTreatment();
  heartMonitor();
  shocks();
  settle();
  pressOn("panel2.ice");
  moveTo(spot(1), 2);
  moveTo(spot(2), 1);
  EXPECT_EQ(frame(spot(2)), 2) << "the third counted rub falls on spot 2";
  EXPECT_EQ(frame(spot(1)), 1);
  moveTo(spot(1), 6);
  EXPECT_EQ(label(spot(1)), "end");
  EXPECT_TRUE(step()->issp[1]);
  step()->patientTo("sing1");
  driver.wait(1);
  EXPECT_EQ(frame(spot(2)), 2) << "kept through the new pose";
  EXPECT_EQ(label(spot(1)), "end");
  moveTo(spot(1), 3);
  EXPECT_EQ(label(spot(1)), "end") << "a cooled spot counts no more";
  moveTo(spot(2), 3);
  moveTo(spot(3), 6);
  EXPECT_TRUE(step()->isIceActDone);
  EXPECT_FALSE(step()->dragObject) << "the ice leaves the finger at the third spot";
  EXPECT_EQ(label("panel1.bandageChk"), "blank");
}

// The bandage waits for the ice: the spots exist only on the unbandaged head.
TEST_F(PT1Test, TheBandageWaitsForTheIceAndItsColoursComeAgainUntilTheCut) {
  showTreatment();
  heartMonitor();
  shocks();
  settle();
  dropOn("panel1.bandage", "parrot.headhit");
  EXPECT_EQ(frame("parrot.inparrot.head"), 1) << "refused before the ice";
  EXPECT_EQ(step()->GameState_T, "menu");
  ice();
  settle();
  dropOn("panel1.bandage", "parrot.headhit");
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.btnBandageClose");
  waitUntil("bandagePanel", "bandageEnd", 10);
  driver.wait(2);
  EXPECT_EQ(label("parrot.inparrot.head.bandage1.inb"), "default");
  EXPECT_EQ(frame("tray"), 2) << "closed without a choice, the scissors still come";
  tapOn("panel1.bandage");
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel.bcolorred");
  waitUntil("bandagePanel", "bandageEnd", 10);
  driver.wait(2);
  EXPECT_EQ(label("parrot.inparrot.head.bandage1.inb"), "bcolorred");
  EXPECT_EQ(frame("tray"), 2);
  dropOn("tray.intray.scissor", "parrot.headhit");
  driver.wait(20);
  EXPECT_EQ(label("panel1.bandageChk"), "check");
  EXPECT_EQ(step()->toolCount, 4);
  settle();
  EXPECT_EQ(frame("parrot.inparrot.head"), 3);
  dropOn("panel1.bandage", "parrot.headhit");
  EXPECT_EQ(frame("parrot.inparrot.head"), 3) << "after the cut a bandage is refused";
  EXPECT_EQ(step()->toolCount, 4);
}

}  // namespace
}  // namespace pt1_testing
