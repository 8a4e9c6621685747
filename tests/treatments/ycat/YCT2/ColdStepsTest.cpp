// The cold's own rules: the thermometer's two readings, the unlock order, the refused soup.

#include "ColdTest.hpp"

namespace yct2_testing {
namespace {

// The reading follows the cure: "cold" until the blanket, the nasal spray and the pills are
// all done, "normal" after. Only the first reading earns a star.
TEST_F(ColdTest, ThermometerReadsColdUntilCuredThenNormalWithoutASecondStar) {
  showTreatment();
  dropOn("panel1.thermometer", "cat.hit");
  driver.until("step.thermometer1.reading", "frame", "31", 60);
  EXPECT_EQ(label("thermometer1.reading.tempText"), "cold");
  waitWhileBusy();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel1.thermometerChk"), "check");
  EXPECT_EQ(label("thermometer1"), "blank");

  tissue();
  nasalSpray();
  pills();
  blanket();
  waitWhileBusy();
  const int stars = step()->toolCount;
  dropOn("panel1.thermometer", "cat.hit");
  driver.until("step.thermometer1.reading", "frame", "24", 60);
  driver.wait(2);
  EXPECT_EQ(frame("thermometer1.reading"), 24) << "a normal reading stands at its frame 24";
  EXPECT_EQ(label("thermometer1.reading.tempText"), "normal");
  EXPECT_TRUE(step()->isThermometer);
  driver.wait(Step_YCT2::NORMAL_HOLD - 3);
  EXPECT_EQ(frame("thermometer1"), 7) << "the normal reading is held 30 frames";
  waitWhileBusy();
  EXPECT_EQ(step()->toolCount, stars);
  EXPECT_EQ(label("panel1.thermometerChk"), "check");
}

TEST_F(ColdTest, ToolsOpenInTheirOrder) {
  showTreatment();
  EXPECT_EQ(label("panel2.nasalChk"), "uncheck");
  EXPECT_EQ(label("panel2.eardropChk"), "uncheck");
  EXPECT_EQ(label("panel1.soupChk"), "uncheck");
  // Refused while "uncheck": nothing is picked up, no panel opens.
  pressOn("panel2.nasal");
  EXPECT_EQ(step()->dragObject, nullptr);
  releaseOn("panel2.nasal");
  tapOn("panel1.soup");
  EXPECT_EQ(frame("foodPanel"), 1) << "no soup before the pills and the nasal spray";
  EXPECT_EQ(step()->GameState_T, "menu");

  tissue();
  EXPECT_EQ(label("panel2.nasalChk"), "blank");
  nasalSpray();
  pills();
  waitWhileBusy();
  driver.until("step.cat", "label", "shiver", 60);
  EXPECT_EQ(label("panel1.soupChk"), "blank") << "the laughs after the pills open the soup";
  EXPECT_EQ(label("panel2.eardropChk"), "uncheck") << "only the finished close-up opens them";
}

TEST_F(ColdTest, TissueKeepsItsCountWhenLetGo) {
  showTreatment();
  pressOn("panel2.tissue");
  moveTo("hitnose", 20);
  releaseOn("hitnose");
  EXPECT_FALSE(step()->isNoseClean);
  pressOn("panel2.tissue");
  moveTo("hitnose", 9);
  EXPECT_FALSE(step()->isNoseClean);
  moveTo("hitnose");
  EXPECT_TRUE(step()->isNoseClean) << "20 + 10 moves";
  releaseOn("hitnose");
}

TEST_F(ColdTest, ShiverLoopSoundsOnlyWhileTheCatShivers) {
  showTreatment();
  driver.until("step.cat", "label", "shiver", 60);
  EXPECT_TRUE(recorder().isPlaying("CatShiver_YCT2"));
  driver.until("step.cat", "label", "sneeze", 200);
  EXPECT_FALSE(recorder().isPlaying("CatShiver_YCT2"));
}

}  // namespace
}  // namespace yct2_testing
