/*
 * Plays the fish-bone cure through the stage's pointer, each helper leaving the scene where the
 * next can start. The x-ray, bone, fish and mouth steps form a chain in that order, while the
 * syrup is a branch of its own that must be mixed before it is given; the food needs both. Most
 * helpers assert the state they reach. A failed ASSERT leaves only the helper it stands in, so the
 * calling test runs on unless it checks for a fatal failure.
 */
#include "treatments/ycat/YCT1/YCT1Test.hpp"

namespace yct1_testing {

void YCT1Test::xray() {
  pressOn("panel1.xraymachine");
  moveTo("hitxraybone", Step_YCT1::XRAY_MOVES);
  ASSERT_TRUE(step()->xray.scanning) << "the tenth move over the bone finds it";
  driver.wait(Step_YCT1::SCAN_FRAMES);
  releaseOn("hitxraybone");
  ASSERT_EQ(label("panel1.xraymachineChk"), "check");
}

void YCT1Test::pushBoneOut() {
  pressOn("panel2.ultramachine");
  // Stops at the first move that frees the bone, so the number needed is not fixed here. The limit
  // of 40 makes a bone that never moves fail at the assert rather than loop forever.
  for (int i = 0; i < 40 && !step()->isBoneRemoved; ++i) moveTo("fishbone");
  ASSERT_TRUE(step()->isBoneRemoved);
  releaseOn("cat");
}

void YCT1Test::pullFish() {
  // pushBoneOut returns as soon as its flag is set, without waiting for the cat to reach this
  // pose.
  waitUntil("cat", "fishnormal", 20);
  pressOn("panel1.chimta");
  moveTo("hitfish");
  ASSERT_TRUE(step()->isChimtaAttach()) << "the tweezers took the fish";
  // The fish stays on the tweezers after this release, so the way to the tray is made by moves
  // without a new press.
  releaseOn("hitfish");
  driver.wait(6);  // the tray comes in
  moveTo("tray.intray");
  ASSERT_FALSE(step()->isChimtaAttach()) << "the fish went into the tray";
  releaseOn("tray.intray");
}

void YCT1Test::cleanMouth() {
  rubOn("panel2.tissue", "cat.hit", Step_YCT1::TISSUE_MOVES);
  ASSERT_TRUE(step()->isTissueActDone);
}

void YCT1Test::massage() {
  rubOn("panel2.massagehand", "cat.hitstomch", Step_YCT1::MASSAGE_MOVES);
  ASSERT_EQ(label("panel2.massagehandChk"), "check");
}

// Does not check whether the glass took the bottle, since tests also pour bottles that must be
// refused.
void YCT1Test::pour(const std::string& bottle) {
  pressOn("syrupMiniGame.inpanel." + bottle);
  moveTo("syrupMiniGame.inpanel.glass");
  releaseOn("syrupMiniGame.inpanel.glass");
}

void YCT1Test::pourInOrder() {
  pour("greentube");
  waitUntil("syrupMiniGame.inpanel.glass", "droppurpleflask", 20);
  pour("purpleflask");
  waitUntil("syrupMiniGame.inpanel.glass", "droporangebottle", 20);
  // No wait after the last pour, so a test can look at the ticks before the panel closes.
  pour("orangebottle");
}

void YCT1Test::mixSyrup() {
  tapOn("panel1.syrup");
  waitUntil("syrupMiniGame", "end", 10);
  pourInOrder();
  waitUntil("syrupMiniGame", "miniGameEnd", 30);
  ASSERT_TRUE(step()->isSyrupDone);
}

void YCT1Test::giveSyrup() {
  pressOn("panel1.syrup");
  moveTo("cat.hit");
  releaseOn("cat.hit");
  ASSERT_EQ(label("cat"), "drinksyrup");
  waitUntil("cat", "laugh", 40);
}

void YCT1Test::giveToy(const std::string& toy) {
  // Only an icon still at frame 1 sends the player to the panel. On any other frame the choice is
  // skipped and the toy argument has no effect; giveFood works the same way.
  if (clip("panel2.toy")->currentFrame() == 1) pickFrom("toyPanel", "panel2.toy", toy);
  pressOn("panel2.toy");
  moveTo("cat");
  releaseOn("cat");
  waitWhileBusy(100);
}

void YCT1Test::giveFood(const std::string& food) {
  if (clip("panel1.food")->currentFrame() == 1) pickFrom("foodPanel", "panel1.food", food);
  pressOn("panel1.food");
  moveTo("cat.hitstomch");
  releaseOn("cat.hitstomch");
  waitWhileBusy(200);
}

void YCT1Test::unlockFood() {
  xray();
  pushBoneOut();
  pullFish();
  cleanMouth();
  mixSyrup();
  giveSyrup();
  ASSERT_EQ(label("panel1.milkChk"), "blank");
}

// Nine rows bring eight stars, because mixing and giving the syrup earn one between them.
std::vector<YCT1Test::CureStep> YCT1Test::cureSteps() {
  return {
      {"x-ray", [this] { xray(); }},
      {"ultrasound", [this] { pushBoneOut(); }},
      {"tweezers", [this] { pullFish(); }},
      {"tissue", [this] { cleanMouth(); }},
      {"massage", [this] { massage(); }},
      {"syrup mixed", [this] { mixSyrup(); }},
      {"syrup given", [this] { giveSyrup(); }},
      {"toy", [this] { giveToy(); }},
      {"food", [this] { giveFood(); }},
  };
}

}  // namespace yct1_testing
