/*
 * Plays the ear treatment's steps for the tests by moving, pressing and releasing the stage's
 * pointer. The tool helpers take a tool, work it and let go, and cureSteps strings them into a
 * full cure. Opening a game is kept apart from playing it through, so a test can stop with the
 * game open. An ASSERT that fails in a helper leaves just that helper; the calling test runs on
 * unless it checks for the failure itself.
 */
#include "DT2Test.hpp"

#include "rt/stage.hpp"

namespace dt2_testing {

DT2Test::DT2Test() : TreatmentOnShell("DT2", "dogtreatment2", 12) {}

void DT2Test::moveOver(const std::string& path, double wiggle) {
  const rt::Point c = driver.centerOf("step." + path);
  driver.move({c.x + wiggle, c.y});
}

void DT2Test::carryGermToTray() {
  moveTo("tray.intray");
  driver.wait(Step_DT2::GERMS + 10);  // the germ falls in, the tray leaves
}

void DT2Test::tweezers(int germs) {
  pressOn("panel2.needleremover");
  ASSERT_TRUE(step()->holding("Dneedleremover"));
  // One press serves all the germs: each time the tray takes one, the empty tweezers are back on
  // the finger, and the wait in carryGermToTray lets the tray leave before the next germ is
  // touched.
  for (int i = 1; i <= germs; ++i) {
    moveTo("hitgerm" + n(i));
    ASSERT_TRUE(step()->holding("Dneedleremover1")) << "germ " << i << " on the tweezers";
    carryGermToTray();
  }
  letGo();
}

void DT2Test::magnifier() {
  dropOn("panel1.magnifier", "dog");
  ASSERT_EQ(label("panel1.magnifierChk"), "check");
}

// The result is left unchecked because callers may stop short: 24 moves and then 1 more add up to
// the 25 that take the wax out.
void DT2Test::wax(int moves) {
  pressOn("panel2.waxremover");
  ASSERT_TRUE(step()->holding("Dwaxremover"));
  for (int m = 0; m < moves; ++m) moveOver(ear("ear1.wax"), m % 2 ? 1 : -1);
  letGo();
}

void DT2Test::ointment() {
  pressOn("panel1.ointment");
  ASSERT_TRUE(step()->holding("Dointment"));
  for (int i = 1; i <= Step_DT2::SCRATCHES; ++i)
    for (int m = 0; m < Step_DT2::CREAM_MOVES; ++m)
      moveOver(ear("ear1.scratch" + n(i)), m % 2 ? 1 : -1);
  letGo();
  ASSERT_EQ(label("panel1.ointmentChk"), "check");
}

void DT2Test::water() {
  pressOn("panel1.waterremover");
  ASSERT_TRUE(step()->holding("Dwaterremover"));
  for (int m = 0; m < Step_DT2::WATER_MOVES; ++m) moveOver(ear("ear1.water"), m % 2 ? 1 : -1);
  driver.wait(6);  // the suction
  letGo();
  ASSERT_EQ(label("panel1.waterremoverChk"), "check");
}

void DT2Test::openMaze() {
  tapOn("panel1.earbud");
  driver.until("step.earbud1", "visible", "true", 10);
  pressOn("earbud1");
  ASSERT_TRUE(step()->isDragStart);
}

void DT2Test::wipeDust(const std::vector<int>& specks) {
  for (int i : specks) moveTo("outEarbudMiniGame.dust" + n(i));
}

void DT2Test::maze() {
  openMaze();
  wipeDust({1, 2, 3, 4, 5, 6, 7});
  letGo();
  waitUntil("miniGame", "miniGameEnd", 10);
  ASSERT_EQ(label("panel1.earbudChk"), "check");
}

void DT2Test::openBacteria() {
  tapOn("panel2.injection");
  ASSERT_EQ(step()->GameState_T, "miniGame");
  pressOn("injection1");
  ASSERT_TRUE(step()->holding("Dinjection1"));
}

void DT2Test::burstBacteria() {
  // A bacterium not at frame 1 is passed over and looked at again next round; 20 rounds bound the
  // loop if one never bursts.
  for (int round = 0; round < 20 && !step()->isInjectionActDone; ++round)
    for (int b = 1; b <= Step_DT2::BACTERIA && step()->dragObject; ++b)
      if (frame("bact" + n(b)) == 1) moveTo("bact" + n(b));
}

void DT2Test::bacteria() {
  openBacteria();
  burstBacteria();
  letGo();
  waitUntil("miniGame", "miniGameEnd", 10);
  ASSERT_EQ(label("panel2.injectionChk"), "check");
}

void DT2Test::mix() {
  for (const char* tube : {"greentube", "pinktube", "bluetube"}) {
    dropOn(std::string("dropPanel.inpanel.") + tube, "dropPanel.inpanel.glass");
    driver.wait(9);
  }
  waitUntil("dropPanel", "dropPanelEnd", 20);
}

void DT2Test::earDrops() {
  tapOn("panel2.eardrop");
  waitUntil("dropPanel", "end", 10);
  mix();
  ASSERT_EQ(frame("panel2.eardrop"), 2) << "the bottle filled";
  dropOn("panel2.eardrop", "hitear");
  ASSERT_TRUE(step()->busy) << "the dropper stands at the ear";
  // Each pass is shifted by d, and the 8 ticks let the drop fall: a pass made while it is falling
  // would count nothing.
  for (int d = 0; d < Step_DT2::DROPS; ++d) {
    moveOver("eardrop1", d);
    driver.wait(8);
  }
  ASSERT_EQ(label("panel2.eardropChk"), "check");
}

void DT2Test::musicToy(const std::string& toy) {
  waitForTheSlot();
  pickFrom("foodPanel", "tray.intray.headphone", toy);
  driver.until("step.foodPanel", "frame", "1", 10);
  ASSERT_EQ(label("tray.intray.headphone"), toy);
  dropOn("tray.intray.headphone", "dog");
  ASSERT_TRUE(step()->endGame);
}

std::vector<DT2Test::CureStep> DT2Test::cureSteps() {
  // Default arguments are not part of a member function pointer, so tweezers, wax and musicToy
  // need lambdas of their own.
  const auto then = [this](void (DT2Test::*tool)()) { return [this, tool] { (this->*tool)(); }; };
  return {{"tweezers", [this] { tweezers(); }},     {"magnifier", then(&DT2Test::magnifier)},
          {"wax remover", [this] { wax(); }},       {"ointment", then(&DT2Test::ointment)},
          {"water remover", then(&DT2Test::water)}, {"earbud maze", then(&DT2Test::maze)},
          {"bacteria", then(&DT2Test::bacteria)},   {"ear drops", then(&DT2Test::earDrops)},
          {"music toy", [this] { musicToy(); }}};
}

}  // namespace dt2_testing
