/*
 * Plays each step of the treatment through the stage's pointer and asserts the mark or state it
 * should leave. The smaller helpers act inside a step already begun: the heart monitor repeats the
 * reading, the injection runs on into the blood test, the eye drops start with the mixing. A fatal
 * assertion leaves only the helper it stands in, so a caller that must stop checks HasFatalFailure
 * itself.
 */
#include "PT1Test.hpp"

namespace pt1_testing {

PT1Test::PT1Test() : TreatmentOnShell("PT1", "parrottreatment1", 7) {}

std::string PT1Test::spot(int i) { return "parrot.inparrot.head.sp" + std::to_string(i); }

// Running out of ticks fails nothing here; the caller's next assertion shows it. The happy and
// shock poses count as not free even when the state is already "menu".
void PT1Test::settle(int maxTicks) {
  for (int i = 0;
       i < maxTicks && (step()->busy || step()->isRateCheck || step()->GameState_T != "menu" ||
                        step()->patientPose() == "happy" || step()->patientPose() == "shock");
       ++i)
    driver.wait(1);
}

void PT1Test::reading() {
  moveTo("hitheart");
  releaseOn("hitheart");
  driver.wait(Step_PT1::READING_FRAMES + 1);
}

void PT1Test::heartMonitor() {
  pressOn("panel2.heartmachine");
  ASSERT_TRUE(step()->holding("Dheartmachine"));
  for (int i = 0; i < Step_PT1::READINGS; ++i) reading();
  ASSERT_EQ(label("panel2.heartmachineChk"), "check");
}

void PT1Test::shocks() {
  dropOn("panel1.shockmachine", "hitheart");
  ASSERT_TRUE(step()->isShock) << "the machine stands on the heart";
  for (int i = 0; i < Step_PT1::SHOCKS; ++i) {
    tapOn("shockmachine1");
    // isShock comes back when the machine can be pressed again; after the last shock
    // isShockActDone ends the wait instead.
    for (int t = 0; t < 40 && !step()->isShock && !step()->isShockActDone; ++t) driver.wait(1);
  }
  ASSERT_EQ(label("panel1.shockmachineChk"), "check");
}

void PT1Test::ice() {
  pressOn("panel2.ice");
  ASSERT_TRUE(step()->holding("Dice"));
  // Every third counted rub cools a spot by one frame, so six moves take it from frame 1 to its
  // end and carry no rub over to the next spot.
  for (int i = 1; i <= Step_PT1::SPOTS; ++i) moveTo(spot(i), 2 * Step_PT1::RUBS_PER_FRAME);
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel2.iceChk"), "check");
}

void PT1Test::bloodTest() {
  dropOn(inDropPanel("blooddrop"), inDropPanel("slide"));
  driver.wait(12);
  dropOn(inDropPanel("yellowdrop"), inDropPanel("slide"));
  driver.wait(13);
  ASSERT_EQ(frame(inDropPanel("bloodspot")), 2) << "both drops on the slide: ready to mix";
  tapOn(inDropPanel("bloodspot"));
  waitUntil("dropPanel", "dropPanelEnd", 60);
}

void PT1Test::injectionAndBloodTest() {
  dropOn("panel2.injection", "parrot.hit");
  ASSERT_TRUE(step()->trace.shown) << "the syringe is in and its arrow shown";
  // Both points belong to one stroke: a release between them would start the trace again.
  moveTo("arr.h1");
  moveTo("arr.h2");
  waitUntil("dropPanel", "end", 30);
  ASSERT_EQ(step()->GameState_T, "dropPanel");
  bloodTest();
  ASSERT_EQ(label("panel2.injectionChk"), "check");
  ASSERT_EQ(label("panel1.slideChk"), "check");
}

void PT1Test::bloodLine() {
  for (int i = 1; i <= Step_PT1::MARKS; ++i) moveTo("zoomPanel.inpanel.arr" + std::to_string(i));
  waitUntil("zoomPanel", "zoomEnd", 60);
}

void PT1Test::bloodBag() {
  dropOn("panel1.bloodbag", "parrot.hit");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_TRUE(step()->holding("Dbloodbag1")) << "the blood line is on the finger";
  bloodLine();
  ASSERT_EQ(label("panel1.bloodbagChk"), "check");
}

void PT1Test::mixing() {
  for (const char* tube : {"greentube", "pinktube", "bluetube"}) {
    dropOn(inDropPanel(tube), inDropPanel("glass"));
    // The glass must reach its next tube's label first, or that tube springs back.
    driver.wait(9);
  }
  waitUntil("dropPanel", "dropPanelEnd", 40);
}

void PT1Test::eyeDrop(int eye) {
  const std::string n = std::to_string(eye);
  dropOn("panel2.eyedrop", "hiteye" + n);
  ASSERT_TRUE(step()->busy) << "the dropper stands over eye " << n;
  moveTo("eyedrop1");
  driver.wait(10);
}

void PT1Test::eyeDrops() {
  tapOn("panel2.eyedrop");
  waitUntil("dropPanel", "end", 10);
  mixing();
  ASSERT_EQ(frame("panel2.eyedrop"), 2) << "mixed and ready";
  eyeDrop(1);
  eyeDrop(2);
  ASSERT_EQ(label("panel2.eyedropChk"), "check");
}

void PT1Test::bandageAndScissors() {
  dropOn("panel1.bandage", "parrot.headhit");
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel.bcolorblue");
  waitUntil("bandagePanel", "bandageEnd", 10);
  driver.wait(3);
  ASSERT_EQ(frame("tray"), 2) << "the scissors tray has come";
  dropOn("tray.intray.scissor", "parrot.headhit");
  driver.wait(20);
  ASSERT_EQ(label("panel1.bandageChk"), "check");
}

std::vector<PT1Test::CureStep> PT1Test::cureSteps() {
  const auto then = [this](void (PT1Test::*tool)()) {
    // The tool is captured by value, so the step can still run after this function has returned.
    return [this, tool] {
      (this->*tool)();
      settle();
    };
  };
  // The shocks need the readings and open the ice, injection and eye drops; the blood bag needs
  // the blood test, the bandage the ice. The last step does not settle, as its star ends the
  // treatment.
  return {{"heart monitor", then(&PT1Test::heartMonitor)},
          {"shocks", then(&PT1Test::shocks)},
          {"ice", then(&PT1Test::ice)},
          {"injection and blood test", then(&PT1Test::injectionAndBloodTest)},
          {"blood bag", then(&PT1Test::bloodBag)},
          {"eye drops", then(&PT1Test::eyeDrops)},
          {"bandage and scissors", [this] { bandageAndScissors(); }}};
}

}  // namespace pt1_testing
