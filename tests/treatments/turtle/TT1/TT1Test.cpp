/*
 * Plays the treatment's tools by clip path: the path builders turn a number into a target, and
 * each tool helper drags, rubs or taps there, waits, then asserts that the tool's tray mark reads
 * "check". The magnifier and the gauze band share openCloseUp and play their puzzle inside it. A
 * failed ASSERT leaves only the helper it stands in, so a caller runs on unless it asks
 * HasFatalFailure. cureSteps lines the helpers up for a whole cure.
 */
#include "TT1Test.hpp"

namespace tt1_testing {

TT1Test::TT1Test() : TreatmentOnShell("TT1", "turtletreatment1", 9) {}

// Needs i of at least 1, as i - 1 indexes the parts. The first four spots lie on limbs and the
// rest on the shell: spot(2) is "turtle.inturtle.hand2.d2", spot(6) is "turtle.inturtle.shell.d6".
std::string TT1Test::spot(int i) {
  static const char* parts[] = {"hand1", "hand2", "leg1", "leg2"};
  return "turtle.inturtle." + std::string(i <= 4 ? parts[i - 1] : "shell") + ".d" +
         std::to_string(i);
}

std::string TT1Test::scratch(int i) {
  if (i == 4) return "turtle.inturtle.arm2.sr4";
  if (i == 5) return "turtle.inturtle.leg3.sr5";
  return "turtle.inturtle.shell.sr" + std::to_string(i);
}

std::string TT1Test::wound(int i) { return "turtle.inturtle.shell.wound" + std::to_string(i); }

// Returns at once in a free scene with the normal pose. Running out of ticks fails nothing here,
// so the caller's next check has to catch it.
void TT1Test::settle(int maxTicks) {
  for (int i = 0; i < maxTicks && (step()->busy || step()->patientPose() != "normal"); ++i)
    driver.wait(1);
}

void TT1Test::towel() {
  pressOn("panel1.towel");
  ASSERT_TRUE(step()->holding("Dtowel"));
  for (int i = 1; i <= Step_TT1::DUST_SPOTS; ++i) moveTo(spot(i), Step_TT1::RUBS_PER_SPOT);
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel1.towelChk"), "check");
}

void TT1Test::cotton() {
  pressOn("panel2.cotton");
  ASSERT_TRUE(step()->holding("Dcotton"));
  for (int i = 1; i <= Step_TT1::SCRATCHES; ++i) moveTo(scratch(i), Step_TT1::RUBS_PER_SPOT);
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel2.cottonChk"), "check");
}

void TT1Test::openCloseUp(const std::string& icon) {
  dropOn(icon, "backhit");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_EQ(step()->GameState_T, "zoomScreen");
}

void TT1Test::placePieces(int count) {
  for (int i = 1; i <= count; ++i)
    dropOn("zoomPanel.inpanel.sp" + std::to_string(i),
           "zoomPanel.inpanel.shell.insp" + std::to_string(i));
}

void TT1Test::joinBones(int count) {
  for (int i = 1; i <= count; ++i)
    dropOn("zoomPanel.inpanel.bone" + std::to_string(i),
           "zoomPanel.inpanel.inbone" + std::to_string(i));
}

void TT1Test::magnifier() {
  openCloseUp("panel1.magnifier");
  placePieces();
  waitUntil("zoomPanel", "zoomEnd", 20);
  ASSERT_EQ(label("panel1.magnifierChk"), "check");
}

void TT1Test::injection() {
  dropOn("panel2.injection", "hitinjection");
  ASSERT_TRUE(step()->trace.shown) << "the syringe is in place and its arrow shown";
  moveTo("arr.h1");
  moveTo("arr.h2");
  settle();
  ASSERT_EQ(label("panel2.injectionChk"), "check");
}

void TT1Test::xray() {
  pressOn("panel1.xraymachine");
  ASSERT_TRUE(step()->holding("Dxraymachine"));
  // The last of the XRAY_MOVES moves is kept for the bone, and the scan must be on right after it.
  moveTo("turtle", Step_TT1::XRAY_MOVES - 1);
  moveTo("hitxraybone");
  ASSERT_TRUE(step()->isScan);
  driver.release(stage->pointer());
  settle();
  ASSERT_EQ(label("panel1.xraymachineChk"), "check");
}

void TT1Test::gauzeband() {
  openCloseUp("panel2.gauzeband");
  joinBones();
  waitUntil("zoomPanel", "zoomEnd", 20);
  ASSERT_EQ(label("panel2.gauzebandChk"), "check");
}

void TT1Test::bandages() {
  for (int i = 1; i <= Step_TT1::WOUNDS; ++i) {
    dropOn("panel1.bandage", wound(i));
    waitUntil("bandagePanel", "end", 10);
    tapOn("bandagePanel.inpanel.bcolorblue");
    waitUntil("bandagePanel", "bandageEnd", 10);
  }
  ASSERT_TRUE(step()->isBandage) << "the bin phase";
  // One frame more than the glow frames of all the wounds together, before the first tap.
  driver.wait(Step_TT1::BANDAGE_GLOW_FRAMES * Step_TT1::WOUNDS + 1);
  for (int i = 1; i <= Step_TT1::WOUNDS; ++i) {
    tapOn("bandage" + std::to_string(i));
    // Lets each bandage land before the next tap, for at most 30 ticks.
    for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  }
  ASSERT_EQ(label("panel1.bandageChk"), "check");
}

void TT1Test::polisher() {
  pressOn("panel2.polisher");
  ASSERT_TRUE(step()->holding("Dpolisher"));
  for (int i = 1; i <= Step_TT1::POLISH_AREAS; ++i) moveTo("backhit" + std::to_string(i));
  driver.release(stage->pointer());
  driver.wait(30);
  ASSERT_EQ(label("panel2.polisherChk"), "check");
}

std::vector<TT1Test::CureStep> TT1Test::cureSteps() {
  const auto then = [this](void (TT1Test::*tool)()) {
    // Copies the member pointer, since the parameter is gone when the step runs; the captured
    // fixture must outlive the list.
    return [this, tool] {
      (this->*tool)();
      settle();
    };
  };
  // The polisher alone runs without settle after it.
  return {{"towel", then(&TT1Test::towel)},         {"cotton", then(&TT1Test::cotton)},
          {"magnifier", then(&TT1Test::magnifier)}, {"injection", then(&TT1Test::injection)},
          {"x-ray", then(&TT1Test::xray)},          {"gauze band", then(&TT1Test::gauzeband)},
          {"bandages", then(&TT1Test::bandages)},   {"polisher", [this] { polisher(); }}};
}

}  // namespace tt1_testing
