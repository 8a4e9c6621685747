// The bandage: on the cut, its colour, the watch that runs until it glows, the tap that takes
// it off and its flight into the bin, each against the stage's own clock of ticks. While it
// flies nothing may close the close-up or change the tool it settles.

#include "FT2Test.hpp"
#include "treatments/fish/FT2/zoom/Mc_Fishzoom2_129.hpp"

namespace ft2_testing {
namespace {

class BandageTest : public FT2Test {
 protected:
  void SetUp() override {
    showTreatment();
    openZoom("panel1.bandage");
  }
  std::shared_ptr<rt::Clip> bandageOnFish() const {
    return clip(inZoom("zoomfish.body.inbandage"));
  }
};

TEST_F(BandageTest, LetGoOffTheCutItStaysOnTheFinger) {
  driver.release({250, 370});
  EXPECT_TRUE(step()->holding("Dbandage1"));
  EXPECT_EQ(frame("bandagePanel"), 1);
}

TEST_F(BandageTest, TheWatchRunsThirtySixFramesThenTheBandageGlows) {
  bandageOn("bcolorred");
  EXPECT_EQ(bandageOnFish()->currentLabel(), "bcolorred");
  EXPECT_EQ(label(inZoom("zoomfish.body.cut1")), "blank");
  EXPECT_EQ(step()->GameState_T, "zoomScreen");
  EXPECT_TRUE(step()->isBandage);
  recorder().clear();
  tapOn(inZoom("hitcut1"));
  EXPECT_FALSE(step()->isTween) << "a tap while the watch runs does nothing";
  EXPECT_EQ(bandageOnFish()->currentLabel(), "bcolorred");
  // From frame 2 the watch runs 36 frames: frame 38 is its end.
  for (int i = 0; i < 60 && frame("zoomPanel.temp") < watch2_147::END - 1; ++i) driver.wait(1);
  EXPECT_EQ(frame("zoomPanel.temp"), watch2_147::END - 1);
  EXPECT_TRUE(bandageOnFish()->filters.empty());
  EXPECT_EQ(plays("HighlightSound_FT2"), 0);
  driver.wait(1);
  EXPECT_EQ(label("zoomPanel.temp"), "end");
  EXPECT_EQ(plays("HighlightSound_FT2"), 1);
  EXPECT_FALSE(bandageOnFish()->filters.empty()) << "the bandage glows";
  EXPECT_EQ(step()->toolCount, 0) << "no star before the bandage is in the bin";
}

// The flight starts where the finger tapped and ends at the bin 0.4 s later (ten ticks),
// easing out: at half the time three quarters of the way.
TEST_F(BandageTest, TappedOffItFliesIntoTheBinAndOnlyThenGivesItsStar) {
  bandageOn("bcolorgreen");
  waitUntil("zoomPanel.temp", "end", 40);
  const rt::Point from = driver.centerOf("step." + inZoom("hitcut1"));
  auto bin = step()->child("backdustbin");
  driver.press(from);  // the tween takes its first step of 40 ms in the press's tick
  auto flying = clip("inbandage");
  EXPECT_TRUE(step()->isTween);
  EXPECT_TRUE(flying->visible);
  EXPECT_EQ(flying->currentLabel(), "bcolorgreen");
  EXPECT_TRUE(flying->filters.empty());
  EXPECT_EQ(bandageOnFish()->currentLabel(), "blank");
  EXPECT_EQ(frame("backdustbin"), 2);
  EXPECT_EQ(frame("frontdustbin"), 2);
  // The way flown so far, 0 at the tap and 1 at the bin, eases out: 2p - p² at the time p.
  const auto way = [&] { return (flying->x - from.x) / (bin->x - from.x); };
  const auto wayY = [&] { return (flying->y - from.y) / (bin->y - from.y); };
  EXPECT_NEAR(way(), 0.19, 0.05);
  EXPECT_NEAR(wayY(), 0.19, 0.05);
  driver.wait(4);
  EXPECT_NEAR(way(), 0.75, 0.05);
  driver.release(from);
  tapOn(inZoom("hitcut1"));  // a second tap while it flies
  EXPECT_EQ(plays("RemoveBandage_FT2"), 1);
  EXPECT_EQ(step()->toolCount, 0);
  for (int i = 0; i < 10 && step()->isTween; ++i) driver.wait(1);
  EXPECT_FALSE(step()->isTween);
  EXPECT_TRUE(step()->isBandageActDone);
  EXPECT_EQ(flying->x, Step_FT2::PARKED_X);
  EXPECT_EQ(frame("backdustbin"), 1);
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel1.bandageChk"), "check");
  EXPECT_EQ(step()->patientPose(), "jump");
  driver.wait(1);
  EXPECT_EQ(label("tank.fish.infish.infish1.body.cut1"), "blank") << "the cut is healed";
}

// The bandage tapped off just before the time runs out: its flight ends behind the clock
// report without effect; the close-up stays, the bandage is not done, the heart bar stays.
using BandageAtTimeUpTest = FT2Test;

TEST_F(BandageAtTimeUpTest, TheFlightEndsBehindTheReportWithoutEffect) {
  showTreatment(true);
  openZoom("panel1.bandage");
  bandageOn("bcolorgreen");
  waitUntil("zoomPanel.temp", "end", 40);
  tapOn(inZoom("hitcut1"));
  ASSERT_TRUE(step()->isTween);
  auto bar = clip("gameBar");
  while (bar->currentFrame() < 99) bar->nextFrame();
  step()->tempTime1 = step()->settings.clockSecondFrames - 2;
  step()->tempTime = step()->settings.barStepFrames - 2;
  driver.wait(2);
  ASSERT_TRUE(FT2::statics.levelup);
  driver.wait(30);
  EXPECT_FALSE(step()->isBandageActDone);
  EXPECT_EQ(label("zoomPanel"), "end") << "the close-up is not closed behind the report";
  EXPECT_NE(label("panel1.bandageChk"), "check");
  EXPECT_TRUE(bar->visible) << "the heart bar stays under the report";
}

// Neither the close button nor the back key nor another tool's icon acts while the bandage
// flies: the close-up stays open and settles the bandage when it lands.
TEST_F(BandageTest, NothingClosesTheCloseUpOrChangesItsToolDuringTheFlight) {
  bandageOn("bcolorblue");
  waitUntil("zoomPanel.temp", "end", 40);
  tapOn(inZoom("hitcut1"));
  ASSERT_TRUE(step()->isTween);
  tapOn("zoomPanel.btnPanelClose");
  driver.back();
  step()->clickActivity("ointment");  // the tray lies under the close-up's shade
  EXPECT_EQ(label("zoomPanel"), "end");
  EXPECT_EQ(step()->GameState_T, "zoomScreen");
  EXPECT_EQ(step()->currentZoomObject, "bandage");
  EXPECT_FALSE(clip("exitPopup")->currentFrame() > 1);
  waitUntil("zoomPanel", "zoomEnd", 30);
  EXPECT_EQ(label("panel1.bandageChk"), "check");
  EXPECT_EQ(label("panel2.ointmentChk"), "blank") << "the ointment gave no star";
  EXPECT_TRUE(clip("panel2.ointment")->visible);
}

// With the close-up open and nothing on the finger (the watch running) a tool's tap is refused.
TEST_F(BandageTest, AnotherToolsTapWhileTheCloseUpIsOpenChangesNothing) {
  bandageOn("bcolorblue");
  for (const char* tool : {"ointment", "cotton", "xraymachine", "toy"}) {
    step()->clickActivity(tool);
    EXPECT_EQ(step()->currentZoomObject, "bandage") << tool;
    EXPECT_EQ(step()->GameState_T, "zoomScreen") << tool;
  }
  EXPECT_TRUE(clip("panel2.ointment")->visible);
}

TEST_F(BandageTest, ThePanelClosedWithoutAColourGivesAPlainBandage) {
  bandageOn("");
  EXPECT_EQ(bandageOnFish()->currentLabel(), "default");
  EXPECT_EQ(step()->GameState_T, "zoomScreen");
  EXPECT_TRUE(clip("panel1.bandage")->visible);
  waitUntil("zoomPanel.temp", "end", 40);
}

TEST_F(BandageTest, TheBackKeyOverTheColoursGoesBackToTheCloseUp) {
  moveTo(inZoom("hitcut1"));
  releaseOn(inZoom("hitcut1"));
  waitUntil("bandagePanel", "end", 10);
  EXPECT_EQ(step()->GameState_T, "bandagePanel");
  driver.back();
  EXPECT_EQ(step()->GameState_T, "zoomScreen");
  EXPECT_EQ(label("bandagePanel"), "bandageEnd");
  EXPECT_EQ(label("zoomPanel"), "end") << "the close-up stays open";
  EXPECT_TRUE(step()->isBandage);
  EXPECT_EQ(bandageOnFish()->currentLabel(), "default");
  waitUntil("zoomPanel.temp", "end", 40);
}

}  // namespace
}  // namespace ft2_testing
