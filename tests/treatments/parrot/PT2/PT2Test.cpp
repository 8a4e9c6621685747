/*
 * Plays each tool of the PT2 treatment through the stage's pointer, so that tests reach a given
 * state the way a player does. The smaller helpers do one part of a step, the larger ones chain
 * them, and cureSteps() puts the whole tools in a playable order. Most tools end by asserting
 * their check mark. Such an assertion returns only from the helper it stands in, so a caller that
 * must stop there has to ask HasFatalFailure() itself.
 */
#include "PT2Test.hpp"

namespace pt2_testing {

PT2Test::PT2Test() : TreatmentOnShell("PT2", "parrottreatment2", 6) {}

// Returns quietly when maxTicks run out, so a caller that depends on a free scene must check for
// it. The happy and eating poses count as not free even when busy is already false.
void PT2Test::settle(int maxTicks) {
  for (int i = 0;
       i < maxTicks && (step()->busy || step()->GameState_T != "menu" || step()->bin.flying ||
                        step()->patientPose() == "happy" || step()->patientPose() == "eatcherry");
       ++i)
    driver.wait(1);
}

void PT2Test::ice() {
  pressOn("panel2.ice");
  ASSERT_TRUE(step()->holding("Dice"));
  // Wounds are numbered from 1 and those already done are skipped, so the helper also finishes a
  // half-done ice. The loop ends early once the tool has left the finger.
  for (int i = 1; i <= Step_PT2::WOUNDS && step()->dragObject; ++i)
    if (!step()->iswound[std::size_t(i)]) moveTo(wound(i), 4 * Step_PT2::RUBS_PER_STEP);
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel2.iceChk"), "check");
}

void PT2Test::spray() {
  pressOn("panel2.bugspray");
  for (int i = 1; i <= Step_PT2::GERMS && step()->dragObject; ++i) {
    if (step()->isg[std::size_t(i)]) continue;
    moveTo(germ(i), Step_PT2::RUBS_PER_STEP);
    driver.wait(6);  // the germ dies away
  }
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel2.bugsprayChk"), "check");
}

void PT2Test::ointment() {
  pressOn("panel2.ointment");
  for (int i = 1; i <= Step_PT2::SCRATCHES && step()->dragObject; ++i)
    if (!step()->isscr[std::size_t(i)]) moveTo(scratch(i), 4 * Step_PT2::RUBS_PER_STEP);
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel2.ointmentChk"), "check");
}

void PT2Test::injection() {
  dropOn("panel2.injection", "injectionhit");
  ASSERT_TRUE(step()->trace.shown) << "the syringe is in and its arrow shown";
  moveTo("arr.h1");
  moveTo("arr.h2");
  driver.wait(10);
  ASSERT_EQ(label("panel2.injectionChk"), "check");
}

void PT2Test::salineLine() {
  // Ascending order matters, as an arrow counts only when it is next in turn.
  for (int i = 1; i <= Step_PT2::MARKS; ++i) moveTo("zoomPanel.inpanel.arr" + std::to_string(i));
  waitUntil("zoomPanel", "zoomEnd", 60);
}

void PT2Test::saline() {
  dropOn("panel1.saline", "injectionhit");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_TRUE(step()->holding("Dsaline1")) << "the drip line is on the finger";
  salineLine();
  ASSERT_EQ(label("panel1.salineChk"), "check");
}

void PT2Test::food(const std::string& item) {
  pickFrom("foodPanel", "panel1.food", item);
  waitUntil("foodPanel", "foodEnd", 10);
  // Cuts the "FD_" prefix: "FD_cherry" becomes "cherry", and the piece to drag is
  // panel1.food.cherry1.
  const std::string word = item.substr(3);
  dropOn("panel1.food." + word + "1", "bodyhit");
  driver.wait(32);
  ASSERT_EQ(label("panel1.cherryChk"), "check");
}

void PT2Test::feathers() {
  // Each feather goes to its own place, redwing to inredwing; the clip is dropped only after all
  // three, once the puzzle is solved.
  for (const char* f : {"red", "green", "blue"})
    dropOn("wingPanel.inpanel." + std::string(f) + "wing",
           "wingPanel.inpanel.inwings.in" + std::string(f) + "wing");
  ASSERT_TRUE(step()->wingPuzzle.solved());
  dropOn("wingPanel.clip1", "wingPanel.inpanel.inwings");
  waitUntil("wingPanel", "wingEnd", 10);
}

void PT2Test::clipIntoTheBin() {
  // The clip is pressed only after its hint frames have run out, one tick past the limit.
  driver.wait(Step_PT2::CLIP_HINT_FRAMES + 1);
  pressOn("hitclip");
  ASSERT_TRUE(step()->holding("Dclip2")) << "the clip comes off the wing";
  driver.release(stage->pointer());
  ASSERT_TRUE(step()->holding("Dclip2")) << "it rides on the finger without the button";
  moveTo("frontdustbin");
  driver.wait(8);
  ASSERT_EQ(label("panel1.clipChk"), "check");
}

void PT2Test::wingClip() {
  dropOn("panel1.clip", "hitwing");
  waitUntil("wingPanel", "end", 10);
  ASSERT_EQ(step()->GameState_T, "wingPanel");
  feathers();
  ASSERT_TRUE(step()->isClip) << "back on the parrot the clip is to come off";
  clipIntoTheBin();
}

void PT2Test::bandageOn(int i, const std::string& color) {
  dropOn("panel1.bandage", wound(i));
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel." + color);
  waitUntil("bandagePanel", "bandageEnd", 10);
}

void PT2Test::tapBandageOff(int i) {
  tapOn(bandageOn(i));
  driver.wait(14);  // the flight into the bin
}

void PT2Test::bandages() {
  bandageOn(1, "bcolorblue");
  bandageOn(2, "bcolorred");
  // One wait after the second bandage covers both, since the first has been on for longer.
  driver.wait(Step_PT2::BANDAGE_GLOW_FRAMES + 1);
  tapBandageOff(1);
  tapBandageOff(2);
  ASSERT_EQ(label("panel1.bandageChk"), "check");
}

std::vector<PT2Test::CureStep> PT2Test::cureSteps() {
  const auto then = [this](void (PT2Test::*tool)()) {
    // The steps hold the fixture's pointer, so they must not be kept longer than the test.
    return [this, tool] {
      (this->*tool)();
      // Brings the scene back to the menu with no tool running, so that the next step's press is
      // answered.
      settle();
    };
  };
  return {{"ice", then(&PT2Test::ice)},
          {"spray", then(&PT2Test::spray)},
          {"ointment", then(&PT2Test::ointment)},
          {"injection", then(&PT2Test::injection)},
          {"saline", then(&PT2Test::saline)},
          {"food",
           [this] {
             // Called directly because a member pointer does not carry the default item,
             // "FD_cherry".
             food();
             settle();
           }},
          {"wing clip", then(&PT2Test::wingClip)},
          {"bandages", [this] { bandages(); }}};
}

}  // namespace pt2_testing
