// The settings and hooks a treatment turns where its design differs from the defaults: the art
// of the ending, the star's place and side effects, the end of play, the input guards and
// the overlay rules, tools that stay on the finger, the coaxing lists and the loop's own end.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

using S = SoundController_FKT;

// ---- The art of the ending ----

// A treatment whose popups and pad run on other frames.
class Step_FKT_Shifted : public Step_FKT {
 public:
  Step_FKT_Shifted()
      : Step_FKT([](TreatmentSettings& s) {
          // The second report sound and the report's end share frame 8, so a report under these
          // settings sounds at frame 7 and again on the frame where it comes to rest.
          s.art = {.reportSound = 7,
                   .reportSecondSound = 8,
                   .reportEnd = 8,
                   .exitPopupEnd = 5,
                   .pen = 15,
                   .penReturnsPad = false};
          s.heartsSmile = true;
        }) {}
};
// The module class adds nothing of its own. It pairs the step above with the sound controller so
// that the shell fixture below can start a treatment with these settings.
class FKTShifted : public TreatmentModuleOf<FKTShifted, SoundController_FKT, Step_FKT_Shifted> {};

// A back button that sounds a cue of its own besides the click; the back key opens the popup
// without either.
class Step_FKT_BackCue : public Step_FKT {
 public:
  Step_FKT_BackCue() : Step_FKT([](TreatmentSettings& s) { s.backButtonCue = "sneeze"; }) {}
};
class FKTBackCue : public TreatmentModuleOf<FKTBackCue, SoundController_FKT, Step_FKT_BackCue> {};

class BackCueTest : public testing_support::TreatmentOnShell<FKTBackCue, Step_FKT_BackCue> {
 protected:
  BackCueTest() : TreatmentOnShell("DT1", "dogtreatment1", 8) {}
};

TEST_F(BackCueTest, TheBackButtonPlaysItsCueAndTheBackKeyDoesNot) {
  showTreatment();
  // The back key works as a toggle here: the first press opens the exit popup and the second
  // closes it, which returns the state to the menu before the button is tried.
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_EQ(plays("Sneeze_FKT"), 0);
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  driver.tap("step.btnBack");
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_EQ(plays("Sneeze_FKT"), 1);
  // The recorder is not cleared in this test, so one click in total also shows that the two back
  // key presses made no click.
  EXPECT_EQ(plays("Click_FKT"), 1);
}

class ShiftedTest : public testing_support::TreatmentOnShell<FKTShifted, Step_FKT_Shifted> {
 protected:
  ShiftedTest() : TreatmentOnShell("DT1", "dogtreatment1", 8) {}
};

TEST_F(ShiftedTest, TheReportsTheExitPopupAndThePenRunOnTheFramesOfTheSettings) {
  showTreatment();
  auto s = step();
  EXPECT_EQ(clip("exitPopup")->frameOf("end"), 5);
  // The closing run starts on the frame after the end label, so moving exitPopupEnd to 5 moves
  // goback to 6. The popup closed with btnNo below then stops at frame 7.
  EXPECT_EQ(clip("exitPopup")->frameOf("goback"), 6);
  driver.tap("step.btnBack");
  driver.until("step.exitPopup", "label", "end", 10);
  EXPECT_EQ(frame("exitPopup"), 5);
  EXPECT_EQ(plays("TollyP1_FKT"), 1) << "the question comes at its end frame";
  driver.tap("step.exitPopup.btnNo");
  driver.until("step.exitPopup", "frame", "7", 10);
  EXPECT_FALSE(clip("exitPopup")->isPlaying());

  s->playStarAnim();
  // Thirty frames is twice the pen's frame of 15, so the pen has had its whole run before the
  // pad's frame is read.
  driver.wait(30);
  EXPECT_EQ(frame("writingPad"), 2) << "this pen leaves the pad writing";

  // The star above has already sounded a praise voice. Clearing the recorder leaves the exact
  // counts below to the report alone.
  recorder().clear();
  s->ShowLevelUp();
  driver.until("step.completePopup", "frame", "7", 10);
  EXPECT_EQ(plays("Smily_FKT"), 1) << "the first sounds at frame 7";
  EXPECT_EQ(plays("TollyH1_FKT"), 1);
  driver.until("step.completePopup", "label", "end", 10);
  EXPECT_EQ(frame("completePopup"), 8);
  driver.tap("step.completePopup.btnNext");
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

TEST_F(ShiftedTest, TheClockReportsHeartsComeAtItsSoundFrameWithTheSmile) {
  // Passing true starts play against the clock, and ShowLevelUp then brings clockcompletePopup
  // instead of completePopup.
  showTreatment(true);
  auto s = step();
  recorder().clear();
  s->ShowLevelUp();
  driver.until("step.clockcompletePopup", "frame", "7", 10);
  EXPECT_TRUE(clip("clockcompletePopup.lHeart3")->visible);
  EXPECT_EQ(plays("Smily_FKT"), 1) << "the smile with the hearts";
  EXPECT_EQ(SWCClass::clockheartCollected, 3);
  driver.until("step.clockcompletePopup", "label", "end", 10);
  EXPECT_EQ(frame("clockcompletePopup"), 8);
}

TEST_F(TreatmentTest, ReportSoundsOnOneFramePlayBothListsThereInOrder) {
  showTreatment();
  auto s = step();
  // Frame 6 is also the default end frame, so both sound lists fall due on the same frame. The
  // check at frame 5 shows that neither comes early, and the one at the end label that neither
  // list displaces the other.
  s->settings.art.reportSound = 6;  // both on the end frame
  s->settings.sounds.plainReportFrame6 = {S::SOUND_TOLLYST2};
  recorder().clear();
  s->ShowLevelUp();
  driver.until("step.completePopup", "frame", "5", 10);
  EXPECT_EQ(plays("Smily_FKT"), 0);
  driver.until("step.completePopup", "label", "end", 10);
  EXPECT_EQ(plays("Smily_FKT"), 1);
  EXPECT_EQ(plays("TollyST2_FKT"), 1);
}

// ---- The star ----

TEST_F(TreatmentTest, TheStarBurstsAtAFixedPointOrAtItsTargetsCentreInTheScenesSpace) {
  showTreatment();
  auto s = step();
  // Bounds are taken in the step's own space. The towel is a child of panel1, so its own x and y
  // would leave out the tray's offset and could not be compared with the star's position.
  auto centre = [&](const std::string& path) {
    auto b = s->child(path)->getBounds(s.get());
    return rt::Point{b->x + b->width / 2, b->y + b->height / 2};
  };
  s->settings.starAt = "panel1.towel";  // inside its tray
  const rt::Point towel = centre("panel1.towel");
  s->playStarAnim();
  EXPECT_NEAR(clip("starMc")->x, towel.x, 0.5);
  EXPECT_NEAR(clip("starMc")->y, towel.y, 0.5);
  // starAt is still set to the towel here, so this also shows that a fixed point wins over a named
  // target.
  s->settings.starPoint = rt::Point{120, 90};
  s->playStarAnim();
  EXPECT_EQ(clip("starMc")->x, 120);
  EXPECT_EQ(clip("starMc")->y, 90);
}

TEST_F(TreatmentTest, AStarsSideEffectsFollowTheSettings) {
  struct Case {
    const char* what;
    std::function<void(TreatmentSettings&)> off;
    std::function<bool(Step_FKT&)> kept;  // the state the star leaves alone
  };
  const Case cases[] = {
      {"busy", [](TreatmentSettings& t) { t.starClearsBusy = false; },
       [](Step_FKT& t) { return t.busy; }},
      {"the pad", [](TreatmentSettings& t) { t.starWritesPad = false; },
       [](Step_FKT& t) { return t.clip("writingPad")->currentFrame() == 1; }},
  };
  showTreatment();
  auto s = step();
  // Each case plays two stars, one with the defaults and one with its setting off. Busy and the
  // pad's frame are set again before each star because the first star changes both.
  for (const Case& c : cases) {
    s->busy = true;
    s->clip("writingPad")->gotoAndStop(1);
    s->playStarAnim();
    EXPECT_FALSE(c.kept(*s)) << c.what << ": by default the star changes it";
    // A full copy is kept and put back at the end of the pass, so one case's switched-off effect
    // does not carry over into the next.
    TreatmentSettings before = s->settings;
    c.off(s->settings);
    s->busy = true;
    s->clip("writingPad")->gotoAndStop(1);
    s->playStarAnim();
    EXPECT_TRUE(c.kept(*s)) << c.what;
    s->settings = before;
  }
  // The coaxing voice goes on where the star does not stop it.
  s->settings.starStopsCoaxing = false;
  s->playEffects("tollys1");
  s->playStarAnim();
  EXPECT_TRUE(recorder().isPlaying("TollyS1_FKT"));
  // The voice left running by the star before is the one this star must stop, so the order of the
  // two halves matters.
  s->settings.starStopsCoaxing = true;
  s->playStarAnim();
  EXPECT_FALSE(recorder().isPlaying("TollyS1_FKT"));
}

TEST_F(TreatmentTest, WhereTheLastStarDoesNotEndPlayTheTreatmentEndsItWhenItsFinaleIsOver) {
  showTreatment();
  auto s = step();
  s->settings.lastStarEndsPlay = false;
  // Curing everything brings toolCount to 4, which would normally set endGame. With
  // lastStarEndsPlay off, the count is reached but play stays open and the back button stays in
  // sight.
  cureAll();
  EXPECT_EQ(s->toolCount, 4);
  EXPECT_FALSE(s->endGame);
  EXPECT_TRUE(s->child("btnBack")->visible);
  // The end delay is 30 frames, so a wait of 40 would have shown the report if play had ended with
  // the last star.
  driver.wait(40);
  EXPECT_EQ(frame("completePopup"), 1) << "no report before play ends";
  s->endPlay();
  EXPECT_TRUE(s->endGame);
  EXPECT_FALSE(s->child("btnBack")->visible);
  // The limit of 60 frames has to cover the 30-frame end delay as well as the report's own run to
  // its end label.
  driver.until("step.completePopup", "label", "end", 60);
}

// ---- Input ----

TEST_F(TreatmentTest, ATreatmentsGuardsCloseThePressTheMoveAndTheRelease) {
  showTreatment();
  auto s = step();
  s->refusePress = true;
  pressOn("panel1.towel");
  EXPECT_FALSE(s->dragObject) << "no press";
  s->refusePress = false;
  // This release pairs with the refused press, so the pointer is up again before the next guard is
  // tried.
  releaseOn("panel1.towel");
  s->refuseMove = true;
  rubCotton();
  EXPECT_EQ(s->rubCount, 0) << "no move";
  s->refuseMove = false;
  s->refuseRelease = true;
  pressOn("panel1.towel");
  releaseOn("writingPad");
  // The pointer is already up but the tool is still carried, because the step ignored the release.
  // The second release, with the guard open, is what puts it back.
  EXPECT_TRUE(s->holding("Dtowel")) << "no release";
  s->refuseRelease = false;
  releaseOn("writingPad");
  EXPECT_FALSE(s->dragObject);
}

TEST_F(TreatmentTest, AMoveKnowsWhetherTheButtonIsDown) {
  showTreatment();
  auto s = step();
  // The press lands on the patient and not on a tray icon, so buttonDown is tested apart from
  // carrying a tool.
  pressOn("dog");
  moveTo("hitstar");
  EXPECT_TRUE(s->buttonDown);
  releaseOn("hitstar");
  moveTo("dog");
  EXPECT_FALSE(s->buttonDown);
}

TEST_F(TreatmentTest, TheBackButtonTheTapsAndThePadAnswerOnlyWhereTheSettingsLetThem) {
  showTreatment();
  auto s = step();
  dropOnPatient("panel1.towel");
  s->settings.backButtonRefusedIn = {"zoomScreen"};
  s->settings.tapsOnlyInMenu = true;
  // The lens can still be opened with tapsOnlyInMenu on because the state is menu at that moment.
  // Once the close-up is open the state is zoomScreen, and the same setting holds back the tap on
  // the germ.
  openLens();
  ASSERT_EQ(s->GameState_T, "zoomScreen");
  driver.tap("step.btnBack");
  EXPECT_EQ(s->GameState_T, "zoomScreen") << "the back button is refused in the close-up";
  driver.tap("step.zoomPanel.germ1");
  EXPECT_EQ(s->germsGone, 0) << "the taps wait for the menu";
  s->settings.tapsOnlyInMenu = false;
  driver.tap("step.zoomPanel.germ1");
  EXPECT_EQ(s->germsGone, 1);
  driver.tap("step.zoomPanel.btnPanelClose");
  driver.wait(3);
  s->settings.padRefusedWhileClickable = true;
  s->isClickable = true;
  driver.tap("step.writingPad");
  EXPECT_EQ(s->GameState_T, "menu") << "no checklist while isClickable";
  s->isClickable = false;
  s->settings.padRefusedWhileBusy = true;
  s->busy = true;
  driver.tap("step.writingPad");
  EXPECT_EQ(s->GameState_T, "menu") << "no checklist while a step is under way";
  s->busy = false;
  driver.tap("step.writingPad");
  EXPECT_EQ(s->GameState_T, "writingPad");
  s->closeChecklist();
  driver.wait(10);
  s->settings.padOnlyInMenu = true;
  // The state is set by hand and clickActivity is called directly, so only the padOnlyInMenu rule
  // decides, with no popup or pointer hit test in the way.
  for (const char* open : {"bonePanel", "pause"}) {
    s->GameState_T = open;
    s->clickActivity("writingPad");
    EXPECT_EQ(s->GameState_T, open) << "the pad leaves the state of what is open alone";
  }
  s->GameState_T = "menu";
  s->clickActivity("writingPad");
  EXPECT_EQ(s->GameState_T, "writingPad");
}

TEST_F(TreatmentTest, AToolThatStaysOnTheFingerGoesBackOnlyByTheBackKey) {
  showTreatment();
  auto s = step();
  s->tools[0].untilBackKey = true;
  // The drop action is removed so that a release has no work to do and untilBackKey alone decides
  // whether the towel stays.
  s->tools[0].onDrop = nullptr;
  pressOn("panel1.towel");
  releaseOn("writingPad");
  EXPECT_TRUE(s->holding("Dtowel"));
  driver.back();
  driver.wait(1);
  EXPECT_FALSE(s->dragObject);
  EXPECT_EQ(s->GameState_T, "menu") << "the key put the tool back instead of asking to leave";
  EXPECT_TRUE(clip("panel1.towel")->visible);
}

TEST_F(TreatmentTest, ATwinHungByCodeStartsWhereAskedAndKeepsItsDistanceFromTheFinger) {
  showTreatment();
  auto s = step();
  // The distance kept is measured from where the finger is when the twin is hung, so the finger is
  // placed first. Moving it by 20 and 10 must then take the twin from 150, 120 to 170, 130.
  moveTo("dog");
  s->attachByCode("Dpills", rt::Point{150, 120});
  EXPECT_EQ(clip("Dpills")->x, 150);
  EXPECT_EQ(clip("Dpills")->y, 120);
  const rt::Point at = driver.centerOf("step.dog");
  driver.move({at.x + 20, at.y + 10});
  driver.wait(1);
  EXPECT_NEAR(clip("Dpills")->x, 170, 0.5);
  EXPECT_NEAR(clip("Dpills")->y, 130, 0.5);
}

TEST_F(TreatmentTest, APickedTwinCanGoJustBelowTheExitPopup) {
  showTreatment();
  auto s = step();
  s->settings.twinBelowExitPopup = true;
  pressOn("panel1.towel");
  ASSERT_TRUE(s->holding("Dtowel"));
  // An index exactly one less than the popup's means that nothing lies between the two. The hint
  // hand must still be above the popup.
  EXPECT_EQ(s->getChildIndex(clip("Dtowel").get()) + 1,
            s->getChildIndex(s->child("exitPopup").get()));
  EXPECT_GT(s->getChildIndex(s->hand().get()), s->getChildIndex(s->child("exitPopup").get()));
}

TEST_F(TreatmentTest, TheShapeTestMissesTheCornersOfARoundPatient) {
  showTreatment();
  auto s = step();
  // Passing nullptr gives bounds in stage space, the space driver.move works in. Three pixels in
  // from the corner, pointerOver says yes because it goes by the bounds, while pointerOnShape goes
  // by the drawn ellipse.
  auto b = s->child("dog")->getBounds(nullptr);
  driver.move({b->x + 3, b->y + 3});  // inside the bounds, outside the ellipse
  driver.wait(1);
  EXPECT_TRUE(s->pointerOver("dog"));
  EXPECT_FALSE(s->pointerOnShape("dog"));
  moveTo("dog");
  EXPECT_TRUE(s->pointerOnShape("dog"));
}

// ---- The idle prompt and the loop ----

TEST_F(TreatmentTest, TheCoaxingListRefillsFromItsSecondListAndSilentWordsAreAllowed) {
  showTreatment();
  auto s = step();
  s->settings.coaxingVoices = {"tollys1", "tollys2", "tollys3"};
  s->settings.coaxingRefill = {"tollys2"};
  s->sadSound = {};
  // Setting the counter to its limit makes the prompt due on the next frame. That frame finds
  // sadSound empty and only refills it, so tollys2 is still in the list afterwards.
  s->waitTime = s->settings.idleFrames;
  driver.wait(1);  // the refill, silent
  EXPECT_EQ(s->sadSound, std::vector<std::string>{"tollys2"});
  s->settings.coaxingVoices = {"tollys1", "mumble"};
  // A coaxing word without a sound is reported as a start problem unless silentCues names it, so
  // mumble counts once here and then not at all.
  EXPECT_EQ(s->startProblems().size(), 1u);
  s->settings.silentCues = {"mumble"};
  EXPECT_TRUE(s->startProblems().empty());
}

TEST_F(TreatmentTest, AnOwnBlockCanEndTheFramesWork) {
  showTreatment();
  auto s = step();
  int after = 0;
  bool end = true;
  // The whole loop is replaced, and its blocks run in list order, so the gate must stand before
  // the block it holds back. Both lambdas capture locals by reference, which must outlive the
  // frames run below.
  s->loop = {own("gate",
                 [&] {
                   if (end) s->endFrame();
                 }),
             own("after", [&] { ++after; })};
  driver.wait(2);
  EXPECT_EQ(after, 0);
  // endFrame cuts short only the frame it is called in. After two frames cut at the gate, the next
  // one runs through and after goes from 0 to 1.
  end = false;
  driver.wait(1);
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace treatment_testing
