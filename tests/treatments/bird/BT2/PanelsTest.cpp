// The panels over the budgie: the brain close-up closed early and opened again, the bandage's
// colours and scissors, the bone panel closed unfinished and opened again, and the meals with
// their portions.

#include "BT2Test.hpp"
#include "rt/renderer.hpp"
#include "support/pictures.hpp"
#include "treatments/bird/BT2/props/Props_BT2.hpp"

namespace bt2_testing {
namespace {

// Closed early by the back key, the close-up gives the laser back and leaves the brain finder
// ready; opened again it shows every line broken with its touch area in place, the injury is
// found at once, and the three lines then close it for good.
TEST_F(BT2Test, TheBrainCloseUpClosedEarlyStartsAgainWithEveryLineBroken) {
  showTreatment();
  scanner();
  settle();
  linkerSearch();
  moveTo("zoomPanel.hityellow", Step_BT2::LASER_PER_LINE);
  ASSERT_EQ(frame("zoomPanel.inpanel.lineyellow"), 2);
  ASSERT_EQ(step()->lineCount, 1);
  driver.back();
  driver.wait(1);
  EXPECT_EQ(label("zoomPanel"), "zoomEnd");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_FALSE(step()->dragObject);
  EXPECT_EQ(step()->lineCount, 0);
  EXPECT_EQ(label("panel1.linkerChk"), "blank");
  EXPECT_TRUE(clip("panel1.linker")->visible);
  EXPECT_EQ(step()->toolCount, 1);

  pressOn("panel1.linker");
  moveTo("hitbrain");
  ASSERT_EQ(step()->GameState_T, "pause") << "the injury seen before is found at once";
  driver.release(stage->pointer());
  waitUntil("zoomPanel", "end", Step_BT2::BRAIN_RESULT_FRAMES + 5);
  for (const char* colour : {"yellow", "green", "blue"}) {
    SCOPED_TRACE(colour);
    EXPECT_EQ(frame(std::string("zoomPanel.inpanel.line") + colour), 1);
    EXPECT_DOUBLE_EQ(step()->child(std::string("zoomPanel.hit") + colour)->x, 400);
  }
  joinLines();
  waitUntil("zoomPanel", "zoomEnd", 20);
  EXPECT_EQ(label("panel1.linkerChk"), "check");
  EXPECT_EQ(step()->toolCount, 2);
  EXPECT_FALSE(step()->dragObject);
}

TEST_F(BT2Test, WhileTheLaserIsOnTheFingerEveryPressIsIgnored) {
  showTreatment();
  scanner();
  settle();
  linkerSearch();
  for (const char* path : {"btn_Back", "writingPad", "panel2.brush"}) {
    SCOPED_TRACE(path);
    tapOn(path);
    EXPECT_EQ(step()->GameState_T, "zoomScreen");
    EXPECT_TRUE(step()->holding("Dlinkertool"));
  }
}

// Closed with the back key the colour panel still puts the bandage on, in its plain colour, and
// the tray comes; a press on the bandage then lets another colour replace it without a second
// tray; the scissors let go away from the budgie go back to the tray.
TEST_F(BT2Test, TheBandageTakesItsPlainColourOrANewOneUntilTheScissorsCutIt) {
  showTreatment();
  cureUpTo("bandage");
  ASSERT_FALSE(HasFatalFailure());
  waitUntil("bandagePanel", "end", 10);
  driver.back();
  driver.wait(1);
  EXPECT_EQ(step()->currentBandage, "default");
  EXPECT_EQ(label("bird.inbird.head.bandage1.inb"), "default");
  driver.until("step.tray", "frame", "3", 20);
  EXPECT_TRUE(step()->busy) << "nothing else works until the cut";

  tapOn("bird.inbird.head.bandage1.inb");
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel.bcolorred");
  waitUntil("bandagePanel", "bandageEnd", 10);
  driver.wait(Step_BT2::TRAY_DELAY + 1);
  EXPECT_EQ(label("bird.inbird.head.bandage1.inb"), "bcolorred");
  EXPECT_EQ(frame("tray"), 3) << "the tray that came stays";

  dropOn("tray.intray.scissor", "writingPad");
  EXPECT_TRUE(step()->child("tray.intray.scissor")->visible);
  EXPECT_EQ(frame("hand"), 1);
  dropOn("tray.intray.scissor", "bird.hit");
  waitUntil("panel1.bandageChk", "check", 30);
  EXPECT_EQ(frame("bird.inbird.head"), 1) << "the bandage is off";
  EXPECT_FALSE(step()->busy);
}

// A look at the colours changes nothing: the panel opened again from the bandage's icon and
// closed with its X, or by the back key, leaves the bandage in the colour chosen before.
TEST_F(BT2Test, ThePanelClosedWithoutAChoiceKeepsTheColourChosenBefore) {
  showTreatment();
  cureUpTo("bandage");
  ASSERT_FALSE(HasFatalFailure());
  waitUntil("bandagePanel", "end", 10);
  tapOn("bandagePanel.inpanel.bcolorred");
  waitUntil("bandagePanel", "bandageEnd", 10);
  const std::string colour = "bird.inbird.head.bandage1.inb";
  ASSERT_EQ(label(colour), "bcolorred");
  const std::pair<const char*, bool> closings[] = {{"its X", true}, {"the back key", false}};
  for (const auto& [how, byX] : closings) {
    SCOPED_TRACE(how);
    tapOn("panel1.bandage");
    waitUntil("bandagePanel", "end", 10);
    if (byX)
      tapOn("bandagePanel.btn_BandagePanel");
    else
      driver.back();
    waitUntil("bandagePanel", "bandageEnd", 10);
    driver.wait(1);
    EXPECT_EQ(step()->currentBandage, "bcolorred");
    EXPECT_EQ(label(colour), "bcolorred");
  }
}

// Closed unfinished, the bone panel sends the budgie back to sleep (its bandage is not cut
// yet); opened again it offers every piece with every place empty. A piece let go on another
// piece's place comes back.
TEST_F(BT2Test, TheBonePanelClosedUnfinishedStartsAgainAndAPieceGoesOnlyInItsOwnPlace) {
  showTreatment();
  xray();
  settle();
  openBonePanel();
  dropOn("bonePanel.inpanel.bone1", "bonePanel.inpanel.place2");
  EXPECT_TRUE(step()->child("bonePanel.inpanel.bone1")->visible);
  EXPECT_EQ(step()->boneCount, 0);
  placeBones(2);
  EXPECT_EQ(step()->boneCount, 2);
  EXPECT_TRUE(step()->child("bonePanel.inpanel.inbone2")->visible);
  tapOn("bonePanel.btn_BonePanelClose");
  waitUntil("bonePanel", "boneEnd", 10);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->patientPose(), "sleep");
  EXPECT_EQ(step()->boneCount, 0);
  EXPECT_EQ(label("panel2.gauzebandChk"), "blank");
  EXPECT_TRUE(clip("panel2.gauzeband")->visible);

  openBonePanel();
  for (int i = 1; i <= Step_BT2::BONES; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(step()->child("bonePanel.inpanel.bone" + n(i))->visible);
    EXPECT_FALSE(step()->child("bonePanel.inpanel.inbone" + n(i))->visible);
  }
  placeBones();
  waitUntil("bonePanel", "boneEnd", 10);
  EXPECT_EQ(label("panel2.gauzebandChk"), "check");
  EXPECT_EQ(step()->toolCount, 2);
  dropOn("panel2.gauzeband", "bird");
  EXPECT_EQ(step()->GameState_T, "menu") << "the bones are joined: the gauze band is refused";
}

// A bone let go in its place is what shows there: the place's dark mark is drawn only while the
// place is empty.
TEST_F(BT2Test, ABoneInItsPlaceShowsAndThePlacesMarkOnlyWhileItIsEmpty) {
  rt::installDrawing(*stage);
  showTreatment();
  xray();
  settle();
  openBonePanel();
  placeBones(1);
  ASSERT_EQ(step()->boneCount, 1);
  // Whether the picture of the stage over a piece of the panel changes when the piece is hidden.
  const auto seen = [this](const std::string& piece) {
    auto o = step()->child("bonePanel.inpanel." + piece);
    if (!o) return false;
    const auto over = o->getBounds(stage.get());
    const rt::BitmapData with = stage->drawToBitmap(*stage);
    const bool was = o->visible;
    o->visible = false;
    const rt::BitmapData without = stage->drawToBitmap(*stage);
    o->visible = was;
    return testing_support::differsOver(with, without, over);
  };
  EXPECT_TRUE(seen("inbone1")) << "the bone in place 1 is seen";
  EXPECT_FALSE(seen("place1")) << "no mark over it";
  EXPECT_TRUE(seen("place2")) << "the empty place 2 shows its mark";
}

// The bone panel's close button closes it by its own closing, "goback1".
TEST_F(BT2Test, TheBonePanelsCloseButtonClosesItByItsOwnClosing) {
  showTreatment();
  xray();
  settle();
  openBonePanel();
  pressOn("bonePanel.btn_BonePanelClose");
  EXPECT_EQ(label("bonePanel"), "goback1");
  driver.release(stage->pointer());  // the button is gone as the panel closes
  waitUntil("bonePanel", "boneEnd", 10);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(label("panel2.gauzebandChk"), "blank");
}

// A portioned food shows a bite gone while it is carried and while it is eaten, and comes back
// whole; any other food stays as it is. Feeding goes on after the star, without another one.
TEST_F(BT2Test, PortionedFoodsLoseABiteWhileCarriedAndEatenAndMealsGoOn) {
  showTreatment();
  cureUpTo("brush");
  ASSERT_FALSE(HasFatalFailure());
  pickFrom("foodPanel", "panel1.food", "FD_cookie");
  driver.wait(4);
  ASSERT_EQ(label("panel1.food"), "FD_cookie");
  auto icon = clip("panel1.food");
  struct Row {
    const char* food;
    bool portioned;
  };
  const Row rows[] = {
      {"FD_cookie", true}, {"FD_seeds", true}, {"FD_apple", false}, {"FD_lettuce", false}};
  int stars = step()->toolCount;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.food);
    EXPECT_EQ(props_bt2::portioned(r.food), r.portioned);
    if (r.food != std::string("FD_cookie")) {
      icon->gotoAndStop(r.food);  // the choice of another play, as the panel leaves it
      Step_BT2::foodName = r.food;
    }
    const int whole = icon->frameOf(r.food);
    const int carried = whole + (r.portioned ? 1 : 0);
    pressOn("panel1.food");
    ASSERT_TRUE(step()->holding("Dbiscuit"));
    EXPECT_EQ(label("Dbiscuit"), r.food);
    EXPECT_EQ(icon->currentFrame(), carried);
    EXPECT_TRUE(icon->visible);
    releaseOn("writingPad");
    EXPECT_EQ(icon->currentFrame(), whole) << "put back";
    dropOn("panel1.food", "bird.hit");
    ASSERT_EQ(step()->patientPose(), "eat");
    EXPECT_EQ(icon->currentFrame(), carried) << "while it is eaten";
    for (int t = 0; t < 40 && step()->busy; ++t) driver.wait(1);
    EXPECT_EQ(icon->currentFrame(), whole) << "after the meal";
    EXPECT_EQ(step()->toolCount, stars = std::min(stars + 1, 5));
    settle();
  }
  EXPECT_EQ(label("panel1.biscuitChk"), "check");
}

TEST_F(BT2Test, TheFoodIsRefusedUnlessTheBudgieSitsStill) {
  showTreatment();
  cureUpTo("brush");
  ASSERT_FALSE(HasFatalFailure());
  pickFrom("foodPanel", "panel1.food", "FD_apple");
  driver.wait(4);
  step()->patientTo("sleep");
  dropOn("panel1.food", "bird.hit");
  EXPECT_EQ(step()->patientPose(), "sleep");
  EXPECT_FALSE(step()->busy);
  EXPECT_EQ(label("panel1.biscuitChk"), "blank");
}

}  // namespace
}  // namespace bt2_testing
