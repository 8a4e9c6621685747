// Each tool waits for the step before it: used before its unlock it is refused, whatever the
// tray shows; the food waits for both the clean mouth and the drunk syrup.

#include <gtest/gtest.h>

#include <functional>

#include "treatments/ycat/YCT1/YCT1Test.hpp"

namespace yct1_testing {
namespace {

struct Locked {
  const char* tool;              // the icon pressed
  const char* mark;              // its mark, "uncheck" until then
  std::function<void()> before;  // the steps done before it is tried
};

TEST_F(YCT1Test, EachToolBeforeItsUnlockIsNotPickedUp) {
  const Locked rows[] = {
      {"panel2.ultramachine", "panel2.ultramachineChk", [] {}},
      {"panel1.chimta", "panel1.chimtaChk", [this] { xray(); }},
      {"panel2.tissue", "panel2.tissueChk",
       [this] {
         xray();
         pushBoneOut();
       }},
  };
  for (const Locked& row : rows) {
    SCOPED_TRACE(row.tool);
    YCT1::statics = YCT1::Statics{};
    showTreatment();
    row.before();
    EXPECT_EQ(label(row.mark), "uncheck");
    pressOn(row.tool);
    EXPECT_FALSE(step()->dragObject) << "nothing is held";
    EXPECT_TRUE(clip(row.tool)->visible);
    releaseOn(row.tool);
    // Back out by the exit popup, so that the next row starts a fresh treatment.
    tapOn("btnBack");
    waitUntil("exitPopup", "end", 10);
    tapOn("exitPopup.btnYes");
    driver.wait(5);
  }
}

TEST_F(YCT1Test, TheProbeBeforeTheXrayCannotPushTheBoneOut) {
  showTreatment();
  pressOn("panel2.ultramachine");
  moveTo("hitxraybone", 30);  // where the bone rests
  releaseOn("hitxraybone");
  EXPECT_FALSE(step()->isBoneRemoved);
  EXPECT_EQ(step()->toolCount, 0);
}

TEST_F(YCT1Test, TheFoodPanelOpensOnlyOnceTheMouthIsCleanAndTheSyrupDrunk) {
  showTreatment();
  auto tryFood = [this] {
    tapOn("panel1.food");
    driver.wait(4);
    return step()->GameState_T == "foodPanel";
  };
  mixSyrup();
  giveSyrup();
  EXPECT_EQ(label("panel1.milkChk"), "uncheck") << "the mouth is not clean yet";
  EXPECT_FALSE(tryFood());
  xray();
  pushBoneOut();
  pullFish();
  cleanMouth();
  EXPECT_EQ(label("panel1.milkChk"), "blank");
  EXPECT_TRUE(tryFood());
}

TEST_F(YCT1Test, TheFoodMarkOpensWhenTheSyrupComesAfterTheCleanMouth) {
  showTreatment();
  xray();
  pushBoneOut();
  pullFish();
  cleanMouth();
  EXPECT_EQ(label("panel1.milkChk"), "uncheck");
  mixSyrup();
  giveSyrup();
  EXPECT_EQ(label("panel1.milkChk"), "blank");
}

}  // namespace
}  // namespace yct1_testing
