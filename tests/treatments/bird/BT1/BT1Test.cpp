/*
 * Plays the treatment's tools as drops, moves and rubs of the pointer, and mostly asserts at the
 * end that the tool's mark reads "check". The helpers expect a scene at rest, so cureSteps() lets
 * it settle after each tool but the last. Its order matters: the laser follows the microscope, and
 * the tissue follows the massage that dirties the beak. A failed ASSERT leaves just its own
 * helper, so the caller runs on unless it checks for the failure.
 */
#include "BT1Test.hpp"

namespace bt1_testing {

BT1Test::BT1Test() : TreatmentOnShell("BT1", "birdtreatment1", 10) {}

void BT1Test::settle(int maxTicks) {
  // The pose "vomitnormal" is not waited for: it lasts until the tissue, so waiting would use up
  // all maxTicks. Running out of ticks is no failure here.
  for (int i = 0;
       i < maxTicks && (step()->busy || step()->GameState_T != "menu" ||
                        step()->patientPose() == "happy" || step()->patientPose() == "vomit");
       ++i)
    driver.wait(1);
}

void BT1Test::injection() {
  dropOn("panel2.injection", "hitinjection");
  ASSERT_TRUE(step()->trace.shown) << "the syringe is in and its arrow shown";
  // Both points go in one stroke; a release between them would start the trace again.
  moveTo("arr.h1");
  moveTo("arr.h2");
  driver.wait(10);
  ASSERT_EQ(label("panel2.injectionChk"), "check");
}

void BT1Test::thermometer() {
  dropOn("panel2.thermometer", "hitmouth");
  ASSERT_EQ(step()->patientPose(), "thermometer");
  driver.wait(45);
  ASSERT_EQ(label("panel2.thermometerChk"), "check");
}

std::string BT1Test::reading() {
  dropOn("panel2.thermometer", "hitmouth");
  // A function that returns a value can't use ASSERT, so the failure comes back as text that
  // matches no reading.
  if (step()->patientPose() != "thermometer") return "no reading";
  // One tick before the end the reading still stands.
  driver.wait(thermometer2_42::END - 1);
  const std::string shown = label("bird.inbird.tempTxt");
  settle();
  return shown;
}

void BT1Test::microscope() {
  dropOn("panel1.microscope", "bird.hit");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_EQ(step()->currentFrame(), 2) << "the close-up frame";
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 20);
}

void BT1Test::killGerm(int i) {
  moveTo(germ(i));
  driver.wait(1);
}

void BT1Test::laser() {
  dropOn("panel2.laser", "bird.hit");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_TRUE(step()->holding("Dlaser1")) << "the laser is on the finger";
  // The last germ ends the close-up by itself; no button is tapped.
  for (int i = 1; i <= Step_BT1::GERMS; ++i) killGerm(i);
  waitUntil("zoomPanel", "zoomEnd", 20);
  ASSERT_EQ(label("panel2.laserChk"), "check");
}

void BT1Test::healDrop(int i) {
  const std::string n = std::to_string(i);
  dropOn("panel1.healdrop", "hithlspot" + n);
  ASSERT_EQ(frame("bt_hlspot" + n), 1) << "the drop waits over spot " << n;
  moveTo("bt_hlspot" + n);
  driver.wait(8);
}

void BT1Test::healDrops() {
  for (int i = 1; i <= Step_BT1::SPOTS; ++i) healDrop(i);
  ASSERT_EQ(label("panel1.healdropChk"), "check");
}

void BT1Test::syrup() {
  dropOn("panel1.syrup", "hitmouth");
  driver.wait(22);
  ASSERT_EQ(label("panel1.syrupChk"), "check");
}

void BT1Test::massage() {
  rubOn("panel1.massagehand", "bird.hit", Step_BT1::MASSAGE_MOVES, 6);
  ASSERT_EQ(label("panel1.massagehandChk"), "check");
}

void BT1Test::tissue() {
  driver.wait(20);  // the bird is sick first
  rubOn("panel2.tissue", "hitmouth", Step_BT1::TISSUE_MOVES, 4);
  ASSERT_EQ(label("panel2.tissueChk"), "check");
}

std::vector<BT1Test::CureStep> BT1Test::cureSteps() {
  const auto then = [this](void (BT1Test::*tool)()) {
    return [this, tool] {
      (this->*tool)();
      settle();
    };
  };
  return {{"injection", then(&BT1Test::injection)},   {"thermometer", then(&BT1Test::thermometer)},
          {"microscope", then(&BT1Test::microscope)}, {"laser", then(&BT1Test::laser)},
          {"heal drops", then(&BT1Test::healDrops)},  {"syrup", then(&BT1Test::syrup)},
          {"massage", then(&BT1Test::massage)},       {"tissue", [this] { tissue(); }}};
}

}  // namespace bt1_testing
