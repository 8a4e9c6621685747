/*
 * Plays the treatment's tools through pointer actions and waited ticks, and asserts the state a
 * tool should leave behind. Longer actions are built from shorter ones: heartMonitor() opens the
 * close-up and then takes its readings, and cureSteps() strings the six tools together for a full
 * cure. The functions share the running step, so they rely on the marks and game state left by
 * those played before. A failed ASSERT leaves just the helper it stands in; the caller runs on
 * unless it checks HasFatalFailure().
 */
#include "FT1Test.hpp"

#include "rt/text_field.hpp"
#include "treatments/fish/FT1/panels/Panels_FT1.hpp"
#include "treatments/fish/FT1/patient/FishTank_FT1.hpp"
#include "treatments/fish/FT1/patient/Mc_fishgold_12.hpp"
#include "treatments/fish/FT1/props/Props_FT1.hpp"

namespace ft1_testing {

FT1Test::FT1Test() : TreatmentOnShell("FT1", "fishtreatment1", 7) {}

// Gives up quietly after maxTicks, so a caller that depends on a free scene must assert it.
void FT1Test::settle(int maxTicks) {
  for (int i = 0; i < maxTicks && (step()->busy || step()->isRateCheck ||
                                   step()->GameState_T != "menu" || step()->canIncrease);
       ++i)
    driver.wait(1);
}

void FT1Test::filter() {
  dropOn("panel2.filtermachine", "tank.hit");
  ASSERT_TRUE(step()->busy) << "the filter is in the tank";
  driver.wait(water_layer_51::END + 2);
  ASSERT_EQ(label("panel2.filtermachineChk"), "check");
}

void FT1Test::placeRemover() {
  dropOn("panel2.poisonremover", "tank.hit");
  ASSERT_EQ(frame("tank.tankpoisonremover"), 2) << "the remover stands in the tank";
}

void FT1Test::poisonRemover() {
  placeRemover();
  // Twenty taps at most, so a bottle that never fills fails on the mark below instead of looping
  // for ever.
  for (int i = 0; i < 20 && !step()->isPoisonActDone; ++i) tapOn(PUMP);
  ASSERT_EQ(label("panel2.poisonremoverChk"), "check");
}

void FT1Test::openHeartZoom() {
  tapOn("panel1.heartmachine");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_TRUE(step()->holding("Dheartmachinetool"));
}

void FT1Test::reading() {
  moveTo("zoomPanel.hitheart");
  ASSERT_TRUE(step()->isRateCheck) << "the monitor is on the heart";
  // The reading shows after READING_FRAMES - 1 waited ticks (HeartStepsTest.cpp), so this leaves
  // two to spare.
  driver.wait(Step_FT1::READING_FRAMES + 1);
}

void FT1Test::heartMonitor() {
  openHeartZoom();
  for (int i = 0; i < Step_FT1::READINGS; ++i) reading();
  waitUntil("zoomPanel", "zoomEnd", 10);
  ASSERT_EQ(label("panel1.heartmachineChk"), "check");
}

void FT1Test::openShockZoom() {
  tapOn("panel2.shockmachine");
  waitUntil("zoomPanel", "end", 10);
  ASSERT_TRUE(step()->holding("Dshockmachinetool"));
  moveTo("zoomPanel.hitheart");
  ASSERT_TRUE(step()->isShock) << "the machine stands on the heart";
}

void FT1Test::shock() {
  tapOn("shockmachine1");
  for (int t = 0; t < 20 && step()->canIncrease; ++t) driver.wait(1);
}

void FT1Test::shocks() {
  openShockZoom();
  for (int i = 0; i < Step_FT1::SHOCKS; ++i) shock();
  waitUntil("zoomPanel", "zoomEnd", 10);
  ASSERT_EQ(label("panel2.shockmachineChk"), "check");
}

void FT1Test::squeeze() {
  moveTo("drop1");
  driver.wait(droo_67::END + 1);
}

void FT1Test::medicine() {
  dropOn("panel1.medicine", "tank.hit");
  ASSERT_EQ(step()->patientPose(), "takedrop");
  driver.wait(fishsick_26::END + 1);
  for (int i = 0; i < Step_FT1::DROPS; ++i) squeeze();
  ASSERT_FALSE(step()->busy) << "the third drop has landed";
}

void FT1Test::chooseToy(const std::string& toy) {
  pickFrom("toyPanel", "panel1.ball", toy);
  driver.wait(3);
}

// The toy is chosen first because the first press on the ball opens the toy panel and starts no
// drag. The wait allows four lengths of the pass for three passes.
void FT1Test::ball(const std::string& toy) {
  chooseToy(toy);
  ASSERT_EQ(label("panel1.ball"), toy);
  dropOn("panel1.ball", "tank.hit");
  ASSERT_EQ(step()->patientPose(), "ballplay");
  for (int i = 0; i < 4 * fishplay_39::END && step()->busy; ++i) driver.wait(1);
  ASSERT_FALSE(step()->busy) << "three passes of the ball game";
}

// The steps capture this and must not outlive the fixture. The ball has its own lambda because its
// default argument does not fit the member pointer, and it adds no settling ticks after the last
// star.
std::vector<FT1Test::CureStep> FT1Test::cureSteps() {
  const auto then = [this](void (FT1Test::*tool)()) {
    return [this, tool] {
      (this->*tool)();
      settle();
    };
  };
  return {{"filter", then(&FT1Test::filter)},
          {"poison remover", then(&FT1Test::poisonRemover)},
          {"heart monitor", then(&FT1Test::heartMonitor)},
          {"shocks", then(&FT1Test::shocks)},
          {"medicine", then(&FT1Test::medicine)},
          {"ball", [this] { ball(); }}};
}

std::string FT1Test::childText(const std::string& path) const {
  auto text = step()->childAs<rt::TextField>(path);
  return text ? text->text : "(none)";
}

void FT1Test::quickPress(const std::string& path) {
  const rt::Point p = driver.centerOf("step." + path);
  stage->pointerMove(p.x, p.y);
  stage->pointerDown(p.x, p.y);
}

void FT1Test::quickRelease(const std::string& path) {
  quickReleaseAt(driver.centerOf("step." + path));
}

void FT1Test::quickReleaseAt(rt::Point p) {
  stage->pointerMove(p.x, p.y);
  stage->pointerUp(p.x, p.y);
}

}  // namespace ft1_testing
