/*
 * Plays each tool of the second bird treatment through pointer moves, taps and drops, so that
 * tests can call a whole step by one name. A helper drives the step until its mark, panel or pose
 * shows the result, and cureSteps() strings the helpers together in the cure's order. That order
 * matters: shock() ends with the bandage panel open, and bandage() starts by tapping a colour
 * there. An ASSERT that fails leaves only the helper it stands in, not the test that called it.
 */
#include "BT2Test.hpp"

#include "treatments/bird/BT2/patient/Layout_BT2.hpp"

namespace bt2_testing {

BT2Test::BT2Test() : TreatmentOnShell("BT2", "birdtreatment2", 10) {}

rt::Point BT2Test::dustAt(int i) {
  using namespace layout_bt2;
  // Spots are numbered from 1 and the array from 0, so spot 1 reads dust[0], an offset from the
  // bird's own place.
  return {birdX + dust[i - 1].x, birdY + dust[i - 1].y};
}

void BT2Test::moveAt(rt::Point p, int times) {
  // The x swings by one so that no two moves in a row land on the same point: from 380 it goes
  // 380, 381, 380.
  for (int i = 0; i < times; ++i) {
    driver.move({p.x + (i % 2), p.y});
    driver.wait(1);
  }
}

void BT2Test::settle(int maxTicks) {
  // Running out of ticks is no failure here; the caller simply goes on.
  for (int i = 0; i < maxTicks; ++i) {
    const std::string pose = step()->patientPose();
    if (!step()->busy && !step()->isClickable && (pose == "normal" || pose == "sleep")) return;
    driver.wait(1);
  }
}

void BT2Test::brush() {
  pressOn("panel2.brush");
  ASSERT_TRUE(step()->holding("Dbrush"));
  // Up to three passes, skipping the spots already brushed away.
  for (int pass = 0; pass < 3 && !step()->isBrushActDone; ++pass)
    for (int i = 1; i <= Step_BT2::DUST_SPOTS && !step()->isBrushActDone; ++i)
      if (!step()->brushedAway[std::size_t(i)]) moveAt(dustAt(i), Step_BT2::BRUSHES_PER_SPOT);
  driver.wait(8);
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel2.brushChk"), "check");
}

void BT2Test::scanner() {
  dropOn("panel1.scanner", "bird.hit");
  driver.until("step.hand", "label", "h_head", 60);
  tapOn("bird.hit");
  waitUntil("panel1.scannerChk", "check", 20);
}

void BT2Test::linkerSearch() {
  pressOn("panel1.linker");
  ASSERT_TRUE(step()->holding("Dlinker"));
  // One move short of the needed number, so the move onto hitbrain is the one that finds the
  // injury.
  moveAt({380, 250}, Step_BT2::BRAIN_MOVES - 1);
  moveTo("hitbrain");
  ASSERT_EQ(step()->GameState_T, "pause") << "the injury found";
  driver.release(stage->pointer());
  waitUntil("zoomPanel", "end", Step_BT2::BRAIN_RESULT_FRAMES + 5);
  ASSERT_TRUE(step()->holding("Dlinkertool"));
}

void BT2Test::joinLines() {
  for (const char* colour : {"yellow", "green", "blue"})
    moveTo(std::string("zoomPanel.hit") + colour, Step_BT2::LASER_PER_LINE);
}

void BT2Test::linker() {
  linkerSearch();
  joinLines();
  waitUntil("zoomPanel", "zoomEnd", 20);
  ASSERT_EQ(label("panel1.linkerChk"), "check");
}

void BT2Test::shock() {
  dropOn("panel2.shockmachine", "bird.hit");
  for (int i = 1; i <= Step_BT2::SHOCKS; ++i) {
    ASSERT_TRUE(step()->isShock) << "shock " << i;
    tapOn("bird.hit");
    // Waits for this shock to be over before the next asks for isShock.
    for (int t = 0; t < 60 && step()->isClickable; ++t) driver.wait(1);
  }
  waitUntil("bandagePanel", "end", 10);
}

void BT2Test::bandage(const std::string& color) {
  tapOn("bandagePanel.inpanel." + color);
  waitUntil("bandagePanel", "bandageEnd", 10);
  driver.until("step.tray", "frame", "3", 20);
  dropOn("tray.intray.scissor", "bird.hit");
  waitUntil("panel1.bandageChk", "check", 30);
}

void BT2Test::xray() {
  pressOn("panel2.xraymachine");
  ASSERT_TRUE(step()->holding("Dxraymachine"));
  moveAt({380, 250}, Step_BT2::XRAY_MOVES - 1);
  moveTo("hitxraybone");
  ASSERT_EQ(step()->GameState_T, "pause") << "the broken bone found";
  driver.release(stage->pointer());
  waitUntil("panel2.xraymachineChk", "check", Step_BT2::XRAY_RESULT_FRAMES + 5);
}

void BT2Test::openBonePanel() {
  dropOn("panel2.gauzeband", "bird");
  waitUntil("bonePanel", "end", 10);
}

void BT2Test::placeBones(int count) {
  for (int i = 1; i <= count; ++i)
    dropOn("bonePanel.inpanel.bone" + n(i), "bonePanel.inpanel.place" + n(i));
}

void BT2Test::gauzeband() {
  openBonePanel();
  placeBones();
  waitUntil("bonePanel", "boneEnd", 10);
  ASSERT_EQ(label("panel2.gauzebandChk"), "check");
}

void BT2Test::food(const std::string& item) {
  pickFrom("foodPanel", "panel1.food", item);
  driver.wait(4);
  dropOn("panel1.food", "bird.hit");
  waitUntil("panel1.biscuitChk", "check", 40);
}

std::vector<BT2Test::CureStep> BT2Test::cureSteps() {
  // Takes only helpers without parameters; bandage and food have one, so they are wrapped by hand.
  const auto then = [this](void (BT2Test::*tool)()) {
    return [this, tool] {
      (this->*tool)();
      settle();
    };
  };
  return {{"scanner", then(&BT2Test::scanner)},
          {"linker", then(&BT2Test::linker)},
          {"shock machine", [this] { shock(); }},
          {"bandage",
           [this] {
             bandage();
             settle();
           }},
          {"brush", then(&BT2Test::brush)},
          {"x-ray", then(&BT2Test::xray)},
          {"gauze band", then(&BT2Test::gauzeband)},
          {"food", [this] { food(); }}};
}

}  // namespace bt2_testing
