// The heart: the scanner's lights and its find, and the heal cream's close-up.

#include "BurnsTest.hpp"

namespace wct1_testing {
namespace {

TEST_F(BurnsTest, TheThirdMoveOverTheRedLightFindsTheHeart) {
  showTreatment();
  pressOn("panel1.ultramachine");
  EXPECT_TRUE(shows("ultrasoundmachine"));
  EXPECT_TRUE(recorder().isPlaying("Scan_WCT1"));
  moveTo("hitredlight", 2);
  moveTo("hitbluelight");
  EXPECT_EQ(frame("bluelight"), 2);
  EXPECT_EQ(step()->findCount, 2);
  moveTo("hitredlight");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(frame("redlight"), 2);
  EXPECT_EQ(frame("bluelight"), 1);
  EXPECT_EQ(text("ratemachine.rateTempTxt"), "10");
  EXPECT_TRUE(shows("ratemachine"));
  EXPECT_FALSE(shows("ultrasoundmachine"));
  EXPECT_FALSE(recorder().isPlaying("Scan_WCT1"));
  EXPECT_TRUE(recorder().isPlaying("Heartbeatmonitor_WCT1"));
  EXPECT_TRUE(recorder().isPlaying("FastHeartbeat_WCT1"));
  releaseOn("room");
}

TEST_F(BurnsTest, WhereTheBlueAndTheRedLightsOverlapBlueWins) {
  showTreatment();
  auto red = step()->child("hitredlight");
  auto blue = step()->child("hitbluelight");
  red->x = blue->x;
  red->y = blue->y;
  pressOn("panel1.ultramachine");
  moveTo("hitbluelight", 4);
  EXPECT_EQ(frame("bluelight"), 2);
  EXPECT_EQ(step()->findCount, 0);
  releaseOn("room");
  EXPECT_EQ(frame("bluelight"), 1) << "let go, the lights go out";
}

// The cream stays on the finger; only healing or the back key ends the close-up then.
TEST_F(BurnsTest, TheCloseUpsCreamStaysOnTheFingerAndTheBackKeyPutsItAway) {
  showTreatment();
  ultrasound();
  openHeartZoom();
  EXPECT_FALSE(recorder().isPlaying("Heartbeatmonitor_WCT1"));
  pressOn("zoomPanel.healcream1");
  releaseOn("zoomPanel.healcream1");
  ASSERT_TRUE(step()->dragObject);
  EXPECT_EQ(step()->dragObject->name, "Dhealcream1");
  tapOn("zoomPanel.btnPanelClose");
  EXPECT_EQ(step()->GameState_T, "zoomScreen") << "the close button waits for the cream";
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(label("zoomPanel"), "zoomEnd");
  EXPECT_FALSE(step()->dragObject);
  EXPECT_TRUE(recorder().isPlaying("Heartbeatmonitor_WCT1"));
  EXPECT_TRUE(shows("panel2.healcream"));
  EXPECT_EQ(step()->toolCount, 1);
  // Opened again, the heart is sore again and can be healed.
  openHeartZoom();
  EXPECT_EQ(frame("zoomPanel.inpanel.heart.inheart.heartspt1"), 1);
  healHeart();
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(label("panel2.healcreamChk"), "check");
}

TEST_F(BurnsTest, TheCloseButtonLeavesTheHeartSoreAndItsReadingLow) {
  showTreatment();
  ultrasound();
  openHeartZoom();
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(text("ratemachine.rateTempTxt"), "10");
  EXPECT_FALSE(step()->isHealCreamActDone);
  EXPECT_EQ(label("panel2.healcreamChk"), "blank");
}

// The third spot: the slow beat, "85", the close-up closing; the star once it has closed.
TEST_F(BurnsTest, HealingTheThirdSpotClosesTheCloseUpAndTheStarComesAtItsEnd) {
  showTreatment();
  ultrasound();
  openHeartZoom();
  pressOn("zoomPanel.healcream1");
  const std::string spot = "zoomPanel.inpanel.heart.inheart.heartspt";
  moveTo(spot + "1", Step_WCT1::HEART_RUBS - 1);
  EXPECT_EQ(frame(spot + "1"), 1);
  moveTo(spot + "1");
  EXPECT_EQ(frame(spot + "1"), 2) << "the fifth rub heals a spot";
  moveTo(spot + "2", Step_WCT1::HEART_RUBS);
  moveTo(spot + "3", Step_WCT1::HEART_RUBS);
  EXPECT_TRUE(step()->isHealCreamActDone);
  EXPECT_EQ(text("ratemachine.rateTempTxt"), "85");
  EXPECT_TRUE(recorder().isPlaying("SlowHeartbeat_WCT1"));
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_FALSE(step()->dragObject);
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(step()->toolCount, 2);
  EXPECT_FALSE(recorder().isPlaying("SlowHeartbeat_WCT1"));
  EXPECT_FALSE(recorder().isPlaying("FastHeartbeat_WCT1"));
  EXPECT_FALSE(shows("ratemachine"));
  EXPECT_EQ(frame("redlight"), 1);
  EXPECT_EQ(label("cat"), "happy");
  EXPECT_LT(step()->child("hitredlight")->x, 0) << "the healed heart takes no further drop";
}

// The back key while the close-up closes opens the exit popup; the close-up's end leaves the
// popup's state, so no tool is picked behind it and the next back key closes it.
TEST_F(BurnsTest, TheBackKeyWhileTheCloseUpClosesKeepsTheExitPopupsState) {
  showTreatment();
  ultrasound();
  openHeartZoom();
  tapOn("zoomPanel.btnPanelClose");
  ASSERT_NE(label("zoomPanel"), "zoomEnd") << "still closing";
  driver.back();
  ASSERT_EQ(step()->GameState_T, "exitPopup");
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  pressOn("panel1.bandage");
  EXPECT_FALSE(step()->dragObject) << "a tool picked behind the popup";
  releaseOn("panel1.bandage");
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("exitPopup"), 1);
}

}  // namespace
}  // namespace wct1_testing
