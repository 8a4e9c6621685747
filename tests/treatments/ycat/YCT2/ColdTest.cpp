/*
 * Plays the cold's cure with presses, moves and drops, waiting on clip labels, frames or the busy
 * state between them. The tissue opens the nasal spray, the spray and the pills open the soup, and
 * the finished ear close-up opens the drops, so callers must keep that order. Some helpers return
 * while an animation still runs, and the next one may start without a wait, so the caller has to
 * add it.
 */
#include "ColdTest.hpp"

namespace yct2_testing {

ColdTest::ColdTest() : TreatmentOnShell("YCT2", "ycattreatment2", 9) {
  // Statics are shared by the whole process, so each test starts by putting them back to their
  // defaults.
  Step_YCT2::statics = Step_YCT2::Statics{};
}

// ---- The steps ----

void ColdTest::blanket() {
  dropOn("panel1.blanket", "cat.hit");
  driver.until("step.blanket1", "frame", "2", 30);
  pressOn("room");  // nothing held: the moves below are hovers
  releaseOn("room");
  moveTo("blanket1.inblanket.wrinkles", Step_YCT2::WRINKLE_MOVES);
  ASSERT_EQ(label("panel1.blanketChk"), "check");
}

void ColdTest::thermometer() {
  dropOn("panel1.thermometer", "cat.hit");
  waitWhileBusy(200);
  ASSERT_EQ(label("panel1.thermometerChk"), "check");
}

void ColdTest::tissue() {
  pressOn("panel2.tissue");
  moveTo("hitnose", Step_YCT2::NOSE_MOVES);
  ASSERT_TRUE(step()->isNoseClean);
  releaseOn("hitnose");
}

void ColdTest::nasalSpray() {
  for (int i = 0; i < Step_YCT2::SPRAYS; ++i) {
    waitWhileBusy();
    dropOn("panel2.nasal", "hitnose");
    // The count rises at the drop itself, before the spray is pumped by the move below.
    ASSERT_EQ(step()->sprayCount, i + 1);
    moveTo("spray");
    waitWhileBusy();
  }
  ASSERT_TRUE(step()->isSprayActDone);
}

void ColdTest::pills() {
  for (int i = 0; i < Step_YCT2::PILLS; ++i) {
    waitWhileBusy();
    dropOn("panel2.pills", "cat.hit");
    waitWhileBusy();
  }
  ASSERT_EQ(label("panel2.pillsChk"), "check");
}

void ColdTest::tapGerms() {
  for (const char* g : {"g1", "g2", "g3"}) tapOn("zoomPanel.inpanel.germs." + std::string(g));
}

void ColdTest::cleanDust() {
  pressOn("zoomPanel.earbud1");
  ASSERT_TRUE(step()->holding("Dearbud1"));
  for (int i = 1; i <= Step_YCT2::DUST_SPOTS; ++i) {
    const std::string spot = "zoomPanel.inpanel.d" + std::to_string(i);
    // Allows up to three times DUST_TOUCHES moves on a spot, and makes none once the earbud is no
    // longer held. Nothing is asserted after the loops; earZoom notices unfinished cleaning when
    // the close-up fails to reach "zoomEnd".
    for (int t = 0; t < 3 * Step_YCT2::DUST_TOUCHES && step()->dragObject; ++t) moveTo(spot);
  }
  driver.release(stage->pointer());
}

void ColdTest::earZoom() {
  dropOn("panel1.earbud", "hitear");
  driver.until("step.zoomPanel", "label", "end", 10);
  tapGerms();
  cleanDust();
  driver.until("step.zoomPanel", "label", "zoomEnd", 20);
  ASSERT_EQ(label("panel1.earbudChk"), "check");
}

void ColdTest::earDrops() {
  dropOn("panel2.eardrop", "hitear");
  ASSERT_TRUE(step()->busy) << "the dropper is in the ear";
  for (int i = 0; i < Step_YCT2::DROPS; ++i) {
    // The scene is already busy during the drops, so each touch waits for the dropper's own first
    // frame instead of the busy state.
    driver.until("step.eardrop1", "frame", "1", 20);
    moveTo("eardrop1");
  }
  waitWhileBusy();
  ASSERT_EQ(label("panel2.eardropChk"), "check");
}

void ColdTest::chooseFood(const std::string& food) {
  pickFrom("foodPanel", "panel1.soup", food);
  driver.until("step.soupMiniGame", "label", "end", 10);
}

void ColdTest::cook() {
  const std::string k = "soupMiniGame.inMini.";
  // The vegetable's clip is called carrot whatever was chosen: soup() picks the default FD_pumpkin
  // and still drags this one.
  dropOn(k + "carrot", k + "pot");
  driver.until("step." + k + "pot.dropcarrot", "label", "end", 30);
  dropOn(k + "salt", k + "pot");
  driver.until("step." + k + "pot.dropsalt", "label", "end", 30);
  dropOn(k + "blender", k + "pot");
  driver.until("step." + k + "pot", "frame", "4", 30);
  dropOn(k + "pot", k + "bowl");
  driver.until("step.soupMiniGame", "frame", "6", 40);
}

void ColdTest::soup() {
  chooseFood();
  cook();
  waitWhileBusy();
  // The tray icon that opened the food panel now carries the cooked soup to the cat.
  dropOn("panel1.soup", "cat.hit");
  waitWhileBusy();
  ASSERT_EQ(label("panel1.soupChk"), "check");
}

// The thermometer comes after the spray, pills and blanket, so it reads "normal" here, and being
// its first use it still earns its star.
std::vector<ColdTest::CureStep> ColdTest::cureSteps() {
  return {
      {"tissue", [this] { tissue(); }},
      {"nasal spray", [this] { nasalSpray(); }},
      {"pills", [this] { pills(); }},
      {"blanket",
       [this] {
         blanket();
         // blanket() returns once its mark is checked, and thermometer() begins with a drop, so
         // the wait between them belongs here.
         waitWhileBusy();
       }},
      {"thermometer", [this] { thermometer(); }},
      {"ear zoom",
       [this] {
         earZoom();
         // Needed for the same reason: earDrops() also starts with a drop and no wait.
         waitWhileBusy();
       }},
      {"ear drops", [this] { earDrops(); }},
      {"soup", [this] { soup(); }},
  };
}

}  // namespace yct2_testing
