// The brush: the tooth-paste mixer while it is dry (two fruits, Start, Pour, the tube), the
// brushing in the close-up once it carries paste, nothing once the teeth are brushed.

#include "TeethTest.hpp"

namespace rt2_testing {
namespace {

class PasteTest : public TeethTest {
 protected:
  void SetUp() override {
    showTreatment();
    ASSERT_NO_FATAL_FAILURE(firstFour());
  }
  void openMixer() {
    tapOn("panel2.brush");
    driver.until("step.brushMiniGame", "label", "end", 10);
  }
  std::string mixer() { return "brushMiniGame.inMini."; }
};

TEST_F(TeethTest, TheBrushWaitsForTheFourthStar) {
  showTreatment();
  ASSERT_NO_FATAL_FAILURE(injection());
  ASSERT_NO_FATAL_FAILURE(magnifier());
  ASSERT_NO_FATAL_FAILURE(carrots());
  EXPECT_EQ(label("panel2.brushChk"), "uncheck");
  tapOn("panel2.brush");
  EXPECT_EQ(frame("brushMiniGame"), 1) << "a tool not yet available opens nothing";
  EXPECT_EQ(step()->GameState_T, "menu");
  ASSERT_NO_FATAL_FAILURE(cavities());
  EXPECT_EQ(label("panel2.brushChk"), "blank");
}

TEST_F(PasteTest, TheBrushOpensTheMixerDryTheCloseUpWithPasteAndNothingOnceBrushed) {
  openMixer();
  EXPECT_EQ(step()->GameState_T, "miniGame");
  EXPECT_EQ(step()->dragObject, nullptr);
  tapOn("brushMiniGame.btn_miniGameClose");
  driver.until("step.brushMiniGame", "label", "miniGameEnd", 10);
  ASSERT_NO_FATAL_FAILURE(mixPaste());
  EXPECT_TRUE(step()->isToothPasteDone);
  EXPECT_EQ(frame("Dbrush"), 2);
  ASSERT_NO_FATAL_FAILURE(brushing());
  EXPECT_EQ(step()->toolCount, 5);
  EXPECT_EQ(label("panel2.showerChk"), "blank");
  for (int i = 1; i <= Step_RT2::FOAMS; ++i)
    EXPECT_EQ(frame("rabbit.inrabbit.mouth.fm" + std::to_string(i)), 3) << "foam " << i;
  pressBrush();
  EXPECT_EQ(frame("zoomPanel"), 5) << "the close-up stays shut";
  EXPECT_EQ(frame("brushMiniGame"), 6);
  EXPECT_EQ(step()->dragObject, nullptr);
}

TEST_F(PasteTest, AThirdFruitIsRefusedAndTheTwoInTheMixerAreGoneFromTheShelf) {
  openMixer();
  dropOn(mixer() + "apple", mixer() + "mixer");
  EXPECT_EQ(frame(mixer() + "mixer"), 2);
  EXPECT_FALSE(clip(mixer() + "apple")->visible);
  EXPECT_EQ(step()->fruit1, "apple");
  // The apple is gone from the shelf: only another fruit can be second.
  dropOn(mixer() + "cherry", mixer() + "mixer");
  EXPECT_EQ(step()->fruit2, "cherry");
  EXPECT_EQ(label(mixer() + "mixer.fruit2.infruit.f2"), "cherry");
  const int drops = plays("DropSound_RT2");
  dropOn(mixer() + "grapes", mixer() + "mixer");
  EXPECT_EQ(frame(mixer() + "mixer"), 3);
  EXPECT_TRUE(clip(mixer() + "grapes")->visible) << "the third goes back to the shelf";
  EXPECT_EQ(plays("DropSound_RT2"), drops + 1);
}

TEST_F(PasteTest, StartAndPourWaitForTheHintAndAFruitPutBackKeepsIt) {
  openMixer();
  tapOn(mixer() + "mixer.mixer_BtnStart");
  EXPECT_EQ(frame(mixer() + "mixer.mixer_BtnStart"), 1) << "Start before two fruits";
  dropOn(mixer() + "apple", mixer() + "mixer");
  dropOn(mixer() + "mango", mixer() + "mixer");
  driver.until("step.hand", "label", "h_mixerstart", 10);
  tapOn(mixer() + "mixer.mixer_BtnPour");
  EXPECT_EQ(frame(mixer() + "tube"), 1) << "Pour before the mixing";
  // A fruit taken and put back leaves the hint on Start.
  dropOn(mixer() + "orange", mixer() + "tube");
  EXPECT_EQ(label("hand"), "h_mixerstart");
  tapOn(mixer() + "mixer.mixer_BtnStart");
  EXPECT_EQ(label(mixer() + "mixer"), "mix");
  EXPECT_EQ(plays("MixerSound_RT2"), 1);
  driver.until("step.hand", "label", "h_mixerpour", 20);
  tapOn(mixer() + "mixer.mixer_BtnPour");
  EXPECT_EQ(frame(mixer() + "mixer.toothpaste"), 3);
  driver.until("step.brushMiniGame", "label", "miniGameEnd", 30);
  EXPECT_EQ(frame("panel2.brush"), 2);
  EXPECT_FALSE(step()->isClickable);
}

TEST_F(PasteTest, ClosedBeforeTheTubeTheBrushStaysDryAndTheMixerOpensAfresh) {
  openMixer();
  dropOn(mixer() + "apple", mixer() + "mixer");
  driver.back();
  driver.until("step.brushMiniGame", "label", "miniGameEnd", 10);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("panel2.brush"), 1);
  EXPECT_FALSE(step()->isToothPasteDone);
  openMixer();
  EXPECT_EQ(frame(mixer() + "mixer"), 1);
  EXPECT_TRUE(clip(mixer() + "apple")->visible);
}

// Every second counted move over an area turns its foam five frames on; the dirt there is gone
// after two such steps; the brush stays on the finger when it lifts.
TEST_F(PasteTest, BrushingGrowsAFoamEverySecondMoveAndWipesTheDirtInTwoSteps) {
  ASSERT_NO_FATAL_FAILURE(mixPaste());
  pressBrush();
  driver.until("step.zoomPanel", "label", "end", 5);
  ASSERT_TRUE(step()->holding("Dbrush"));
  EXPECT_FALSE(clip("panel2.brush")->visible);
  const std::string foam = "zoomPanel.inzoompanel.fm1";
  const std::string dirt = "zoomPanel.inzoompanel.dust1";
  const auto area = layout_rt2::kAreas[0];
  const int brushes = plays("BrushSound_RT2");
  moveAt(area);
  EXPECT_EQ(frame(foam), 1);
  moveAt(area);
  EXPECT_EQ(frame(foam), 1 + Step_RT2::FOAM_FRAMES_PER_STEP);
  EXPECT_DOUBLE_EQ(clip(dirt)->alpha, 0.5);
  EXPECT_EQ(plays("BrushSound_RT2"), brushes + 2);
  releaseAt(area);
  EXPECT_TRUE(step()->holding("Dbrush")) << "lifting the finger leaves the brush on it";
  moveAt(area, 2);
  EXPECT_DOUBLE_EQ(clip(dirt)->alpha, 0.0);
  moveAt(area, 2);
  EXPECT_EQ(label(foam), "endFoam");
  EXPECT_EQ(step()->foamCount, 1);
  moveAt(area, 2);
  EXPECT_EQ(label(foam), "endFoam") << "a full foam takes no more";
  EXPECT_EQ(step()->foamCount, 1);
  // Only the back key closes the close-up while the brush is held; the brushing starts over.
  tapOn("zoomPanel.inzoompanel.btnPanelClose");
  EXPECT_EQ(label("zoomPanel"), "end");
  driver.back();
  untilZoomClosed();
  EXPECT_EQ(step()->foamCount, 0);
  EXPECT_EQ(step()->dragObject, nullptr);
  EXPECT_TRUE(clip("panel2.brush")->visible);
  EXPECT_EQ(label("panel2.brushChk"), "blank");
}

// The brush stays on the finger until the teeth are clean, and a press does nothing while a tool
// is held: the close-up's X, which could not answer, does not show; the back key closes it.
TEST_F(PasteTest, TheBrushingCloseUpShowsNoXItCouldNotAnswer) {
  ASSERT_NO_FATAL_FAILURE(mixPaste());
  pressBrush();
  driver.until("step.zoomPanel", "label", "end", 5);
  ASSERT_TRUE(step()->holding("Dbrush"));
  auto x = step()->child("zoomPanel.inzoompanel.btnPanelClose");
  ASSERT_TRUE(x);
  EXPECT_FALSE(x->visible);
  driver.back();
  untilZoomClosed();
  EXPECT_EQ(step()->GameState_T, "menu");
}

}  // namespace
}  // namespace rt2_testing
