/*
 * Plays the treatment's steps through pointer gestures and frame waits, then asserts the mark or
 * state each should leave. Small steps build larger ones: food() opens the cooking game, cooks and
 * serves, and cureSteps() lists the whole cure. A failed ASSERT returns only from its own helper,
 * so callers check HasFatalFailure() before going on.
 */
#include "DT1Test.hpp"

#include "rt/stage.hpp"

namespace dt1_testing {

DT1Test::DT1Test() : TreatmentOnShell("DT1", "dogtreatment1", 8) {}

void DT1Test::magnifier() {
  dropOn("panel1.magnifier", "bodyhit");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_EQ(step()->GameState_T, "zoomScreen");
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 10);
  ASSERT_EQ(label("panel1.magnifierChk"), "check");
}

void DT1Test::ice() {
  pressOn("panel2.ice");
  ASSERT_TRUE(step()->holding("Dice"));
  // The y offset alternates between 0 and 1, so successive moves over a wound differ in position.
  for (int i = 1; i <= Step_DT1::WOUNDS; ++i)
    for (int m = 0; m < 2 * Step_DT1::RUBS_PER_STEP; ++m) {
      auto at = step()->child("wound" + n(i));
      driver.move({at->x, at->y + (m % 2)});
    }
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel2.iceChk"), "check");
}

void DT1Test::rubWithTip(const std::string& target, int moves) {
  auto at = step()->child(target);
  // The pointer stays 20 above the target, which puts the ointment's tip on it.
  for (int m = 0; m < moves; ++m) driver.move({at->x, at->y - 20 + (m % 2)});
}

void DT1Test::ointment() {
  pressOn("panel1.ointment");
  ASSERT_TRUE(step()->holding("Dointment"));
  // Scratches 1 and 3 get twice the moves of 2 and 4.
  rubWithTip("scratch1", 12);
  rubWithTip("scratch2", 6);
  rubWithTip("scratch3", 12);
  rubWithTip("scratch4", 6);
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel1.ointmentChk"), "check");
}

void DT1Test::injection() {
  dropOn("panel1.injection", "injectionhit");
  ASSERT_TRUE(step()->trace.shown);
  moveTo("arr.h1");
  moveTo("arr.h2");
  waitUntil("injection1", "blank", 30);
  ASSERT_EQ(label("panel1.injectionChk"), "check");
}

void DT1Test::spray() {
  pressOn("panel2.bugremover");
  ASSERT_TRUE(step()->holding("Dbugremover"));
  for (int i = 1; i <= Step_DT1::GERMS; ++i) {
    auto at = step()->child("germ" + n(i));
    for (int m = 0; m < Step_DT1::SPRAYS_PER_GERM; ++m) driver.move({at->x, at->y + (m % 2)});
  }
  driver.release(stage->pointer());
  ASSERT_EQ(label("panel2.bugremoverChk"), "check");
}

// Needs the spray done first, since the tweezers cannot be picked up until then. With fewer than
// all the germs, the mark stays unchecked, so it is not asserted here.
void DT1Test::tweezers(int germs) {
  for (int i = 1; i <= germs; ++i) {
    pressOn("panel2.needleremover");
    moveTo("hitgerm" + n(i));
    ASSERT_TRUE(step()->isNeedleAttach) << "germ " << i;
    moveTo("germtray.intray");
    driver.release(stage->pointer());
    ASSERT_FALSE(step()->isNeedleAttach);
  }
}

void DT1Test::putOnBandages(int count, const std::string& color) {
  for (int i = 1; i <= count; ++i) {
    dropOn("panel1.bandage", "hitbandage" + n(i));
    waitUntil("bandagePanel", "end", 10);
    tapOn("bandagePanel.inpanel." + color);
    // The colour panel must close before the next bandage is dropped.
    waitUntil("bandagePanel", "bandageEnd", 10);
  }
}

void DT1Test::binBandages() {
  for (int i = 1; i <= Step_DT1::CUTS; ++i) {
    // Lets a test that has already removed some bandages call this for the rest.
    if (label("bandage" + n(i)) == "blank") continue;  // already in the bin
    tapOn("bandage" + n(i));
    for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  }
}

void DT1Test::bandages() {
  putOnBandages();
  waitUntil("dog", "sad", 30);
  ASSERT_TRUE(step()->isBandage) << "the removal phase";
  // The bandages light up one by one, so this waits out every cut's glow, plus a frame, before
  // tapping.
  driver.wait(Step_DT1::BANDAGE_GLOW_FRAMES * Step_DT1::CUTS + 1);
  binBandages();
  ASSERT_EQ(label("panel1.bandageChk"), "check");
}

void DT1Test::openCookingGame() {
  tapOn("panel2.chicken");
  waitUntil("foodPanel", "end", 10);
  tapOn("foodPanel.inpanel.FD_chicken");
  waitUntil("chickenMiniGame", "end", 20);
  ASSERT_EQ(step()->GameState_T, "miniGame");
}

void DT1Test::liftOntoThePlate() {
  // The food can be carried only once the lift reaches its last frame.
  driver.until("step.chickenMiniGame.inpanel.tong1", "frame", std::to_string(TongsLift_DT1::END),
               20);
  ASSERT_TRUE(step()->holding("Dchickentong"));
  moveTo("chickenMiniGame.inpanel.plate");
}

void DT1Test::cook() {
  dropOn("chickenMiniGame.inpanel.plate", "chickenMiniGame.inpanel.pan");
  dropOn("chickenMiniGame.inpanel.salt", "chickenMiniGame.inpanel.pan");
  waitUntil("chickenMiniGame.inpanel.pan", "roastcomplete", 30);
  dropOn("chickenMiniGame.inpanel.tong", "chickenMiniGame.inpanel.pan");
  liftOntoThePlate();
  // Laying the roast on the plate closes the game without a tap.
  waitUntil("chickenMiniGame", "miniGameEnd", 20);
  ASSERT_TRUE(step()->isCooked);
}

void DT1Test::food() {
  openCookingGame();
  cook();
  dropOn("panel2.chicken", "bodyhit");
  // The wait is bounded, so a meal that never ends fails at the mark below instead of hanging.
  for (int t = 0; t < 40 && !step()->isFoodActDone; ++t) driver.wait(1);
  ASSERT_EQ(label("panel2.chickenChk"), "check");
}

std::vector<DT1Test::CureStep> DT1Test::cureSteps() {
  // Wraps a member function without parameters. tweezers() takes a count, and a member pointer
  // drops its default argument, so it gets its own lambda. All the lambdas hold this and must not
  // outlive the fixture.
  const auto then = [this](void (DT1Test::*tool)()) { return [this, tool] { (this->*tool)(); }; };
  return {{"magnifier", then(&DT1Test::magnifier)}, {"ice", then(&DT1Test::ice)},
          {"ointment", then(&DT1Test::ointment)},   {"injection", then(&DT1Test::injection)},
          {"spray", then(&DT1Test::spray)},         {"tweezers", [this] { tweezers(); }},
          {"bandages", then(&DT1Test::bandages)},   {"food", then(&DT1Test::food)}};
}

}  // namespace dt1_testing
