// A press on the floor by the name under the pointer: the settings menu's close rule, and
// which names act when.

#include <gtest/gtest.h>

#include "hub/floor/FloorTest.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

namespace floor_testing {
namespace {

using S = SoundController_GamePlay;

// Presses reach the floor in two ways here. pressOn() calls onDown() directly with nothing but a
// name, so layout and covering objects play no part; tap() and tapAt() go through the stage and
// also depend on where things lie.
class PressTest : public FloorTest {
 protected:
  // A press reported on an object of that name, as the stage reports it.
  void pressOn(const std::string& name) {
    // A bare object outside the display list is enough, as these tests concern what the floor does
    // with the target's name. It needs to live only for the length of the call.
    auto target = std::make_shared<rt::DisplayObject>(name);
    rt::MouseEvent e(rt::MouseEvent::MOUSE_DOWN, 0, 0, true);
    // No stage dispatch takes place, so the target is filled in by hand.
    e.target = target;
    floor->onDown(e);
  }
  int settingsFrame() const { return frameOf("btn_Setting"); }
  int clicks() { return plays(std::string(S::SOUND_TABLE[S::SOUND_CLICK].assetClass)); }
};

// The menu's frames are its states: 1 closed, 2 open and 3 while the closing run plays. The last
// tap checks that a menu closed in this way can be opened again.
TEST_F(PressTest, TheSettingsMenuOpensAndClosesThroughItsClosingRun) {
  showFloor();
  tap("btn_Setting");
  EXPECT_EQ(settingsFrame(), 2);
  EXPECT_EQ(clicks(), 1);
  tap("settingBtn");
  EXPECT_EQ(settingsFrame(), 3);
  driver.wait(4);
  EXPECT_EQ(settingsFrame(), 1) << "the 4-frame closing run brings it back";
  tap("btn_Setting");
  EXPECT_EQ(settingsFrame(), 2);
}

TEST_F(PressTest, TheOpenSettingsMenuLiesOnTheStageAndEachSwitchTakesItsOwnTaps) {
  showFloor();
  tap("btn_Setting");
  driver.wait(2);
  const rt::Rect stageArea{0, 0, 800, 480};
  // A missing object fails the expectation but still yields an empty rectangle, so the test goes
  // on to the other names instead of dereferencing null.
  auto boundsOf = [&](const std::string& name) {
    auto obj = floor->child("btn_Setting.inbtns." + name);
    EXPECT_TRUE(obj) << name;
    return obj ? obj->getBounds(stage.get()).value_or(rt::Rect{}) : rt::Rect{};
  };
  for (const char* name : {"panelBack", "BtnHome", "BtnReset", "BtnCamera", "BtnMoreGames",
                           "soundBn", "soundBnEffects", "BtnContact", "BtnSocial"}) {
    const rt::Rect r = boundsOf(name);
    // With the top left and bottom right corners both inside 800 by 480, the whole rectangle is
    // inside.
    EXPECT_TRUE(stageArea.contains({r.left(), r.top()}) &&
                stageArea.contains({r.right(), r.bottom()}))
        << name << " runs off the stage: " << r.left() << ".." << r.right();
  }
  const rt::Rect music = boundsOf("soundBn");
  const rt::Rect effects = boundsOf("soundBnEffects");
  // The taps below aim at the centres, and they can tell the two switches apart only if their
  // areas do not overlap.
  EXPECT_FALSE(music.intersects(effects));

  // This local name hides the fixture's hub instance; from here on hub means the class-wide state.
  auto& hub = GamePlay::statics;
  driver.tapAt(music.center());
  EXPECT_TRUE(hub.musicOff);
  EXPECT_FALSE(hub.soundOff) << "a tap on Music leaves the effects on";
  driver.tapAt(effects.center());
  EXPECT_TRUE(hub.soundOff);
  EXPECT_TRUE(hub.musicOff);
  // The second round turns both switches back on, which shows that each tap toggles.
  driver.tapAt(music.center());
  driver.tapAt(effects.center());
  EXPECT_FALSE(hub.musicOff);
  EXPECT_FALSE(hub.soundOff);
}

TEST_F(PressTest, AnOpenSettingsMenuClosesAtAnyPressButItsOwnButtons) {
  showFloor();
  for (const char* keeps : {"BtnMoreGames", "s1", "s2", "s3", "s4", "BtnCamera", "BtnReset"}) {
    // Opened afresh for each name, so that a press that wrongly closed the menu does not affect
    // the names after it.
    clip("btn_Setting")->gotoAndStop(2);
    pressOn(keeps);
    EXPECT_EQ(settingsFrame(), 2) << keeps;
  }
  // BtnContact and BtnSocial lie in the menu too, yet a press on them closes it, and so does one
  // on an object with an empty name.
  for (const char* closes :
       {"hud", "bg", "patientycat", "BtnContact", "BtnSocial", "settingBtn", ""}) {
    clip("btn_Setting")->gotoAndStop(2);
    pressOn(closes);
    EXPECT_EQ(settingsFrame(), 3) << "'" << closes << "'";
  }
}

TEST_F(PressTest, TheCameraAnswersOnlyWhenTheFloorIsReadyAndNoFightIsOn) {
  auto f = showFloor();
  pressOn("BtnCamera");
  EXPECT_EQ(f->GameState_Step, "menu") << "canClick is clear until the patients are seated";
  // The two conditions are tried one after the other: first canClick clear, then canClick set with
  // a fight on, and only then both in order.
  f->canClick = true;
  f->isFight = true;
  pressOn("BtnCamera");
  EXPECT_EQ(f->GameState_Step, "menu");
  f->isFight = false;
  pressOn("BtnCamera");
  EXPECT_EQ(f->GameState_Step, "cameraPopup");
  EXPECT_TRUE(GamePlay::statics.isPopUp);
  EXPECT_EQ(frameOf("snapPanel"), 2);
  // The states nest: the save button leads from cameraPopup to cameraImgPopup, btnImgSave leads
  // back one step, and btnSnapClose returns to the menu and clears the popup flag.
  pressOn("BtnSave");
  EXPECT_EQ(f->GameState_Step, "cameraImgPopup");
  pressOn("btnImgSave");
  EXPECT_EQ(f->GameState_Step, "cameraPopup");
  EXPECT_EQ(labelOf("imgSave"), "blank");
  pressOn("btnSnapClose");
  EXPECT_EQ(f->GameState_Step, "menu");
  EXPECT_EQ(frameOf("snapPanel"), 1);
  EXPECT_FALSE(GamePlay::statics.isPopUp);
  pressOn("btnSnapClose");  // the panel is closed: nothing more
  EXPECT_EQ(f->GameState_Step, "menu");
}

TEST_F(PressTest, TheHudOpensTheUpgradesOnlyWithNoPopupOpen) {
  showFloor();
  GamePlay::statics.isPopUp = true;
  pressOn("hud");
  EXPECT_FALSE(GamePlay::statics.isUpgradeScreen);
  GamePlay::statics.isPopUp = false;
  // The badge is made visible by hand, so that hiding it can be told from its having been hidden
  // all along.
  clip("hud.hudNotification")->visible = true;
  pressOn("hud");
  EXPECT_TRUE(GamePlay::statics.isUpgradeScreen);
  EXPECT_FALSE(floor->child("hud.hudNotification")->visible);
  EXPECT_EQ(labelOf("hud.hudNotification"), "blank");
}

TEST_F(PressTest, TheNotepadAndTheRatingAnswerOnlyOnceTheFloorIsReady) {
  auto f = showFloor();
  pressOn("writingpad");
  pressOn("nameHud");
  EXPECT_EQ(f->GameState_Step, "menu");
  EXPECT_EQ(frameOf("nextdayPanel"), 1);
  EXPECT_EQ(frameOf("ratingPanel"), 1);

  f->canClick = true;
  pressOn("writingpad");
  EXPECT_EQ(f->GameState_Step, "writingPad");
  EXPECT_TRUE(clip("nextdayPanel")->isPlaying());
  // Pressing too early must leave the state alone; the same press after "end" moves it to
  // "gameExit".
  pressOn("btn_NextDay");  // still opening: the buttons wait for "end"
  EXPECT_EQ(f->GameState_Step, "writingPad");
  driver.until("nextdayPanel", "label", "end", 10);
  pressOn("btn_NextDay");  // the target is not met: the day-skip question
  EXPECT_EQ(f->GameState_Step, "gameExit");
  driver.until("gameexitPopup", "label", "end", 10);
  pressOn("btnNo");
  EXPECT_EQ(f->GameState_Step, "writingPad");
  // The question has to be back at frame 1 before the notepad is pressed again, since it holds off
  // the notepad's buttons while it is up.
  driver.until("gameexitPopup", "frame", "1", 10);
  pressOn("btn_NextClose");
  driver.until("nextdayPanel", "frame", "1", 10);
  EXPECT_EQ(f->GameState_Step, "menu");
  EXPECT_FALSE(f->busy);

  pressOn("nameHud");
  EXPECT_EQ(f->GameState_Step, "rating");
  EXPECT_TRUE(GamePlay::statics.isPopUp);
  pressOn("btn_RateClose");
  EXPECT_EQ(f->GameState_Step, "menu");
  EXPECT_EQ(frameOf("ratingPanel"), 1);
}

TEST_F(PressTest, TheOpenNotepadIsAPopupAndItsQuestionsAnswerWithAClick) {
  auto f = showFloor();
  f->canClick = true;
  tap("writingpad");
  // The notepad raises the same flag that the HUD looks at, which is why the press on "hud" below
  // opens nothing.
  EXPECT_TRUE(GamePlay::statics.isPopUp) << "the heart bar and the seat bubbles wait";
  pressOn("hud");
  EXPECT_FALSE(GamePlay::statics.isUpgradeScreen) << "no upgrade screen over the notepad";
  driver.until("nextdayPanel", "label", "end", 10);

  // The day-skip question: No and Yes each click; No gives the floor back its taps.
  tap("btn_NextDay");
  driver.until("gameexitPopup", "label", "end", 10);
  // Cleared by hand, so that finding it set again can be put down to the answer No.
  f->canClick = false;
  // Clicks are counted against a fresh starting value, because the taps that led here may have
  // clicked as well.
  int before = clicks();
  pressOn("btnNo");
  EXPECT_EQ(clicks(), before + 1) << "day-skip No";
  EXPECT_TRUE(f->canClick);
  driver.until("gameexitPopup", "frame", "1", 10);
  tap("btn_NextDay");
  driver.until("gameexitPopup", "label", "end", 10);
  // Taken again after the second tap on btn_NextDay, so that only the click of Yes is counted.
  before = clicks();
  pressOn("btnYes");
  EXPECT_EQ(clicks(), before + 1) << "day-skip Yes";
}

// Both questions have a button named btnNo. With exitPopup standing at "end" it leads to
// "petInfo", whereas from gameexitPopup it leads back to "writingPad".
TEST_F(PressTest, TheSendHomeQuestionsNoClicksAndFreesTheFloor) {
  auto f = showFloor();
  clip("exitPopup")->gotoAndStop("end");
  f->canClick = false;
  const int before = clicks();
  pressOn("btnNo");
  EXPECT_EQ(clicks(), before + 1);
  EXPECT_TRUE(f->canClick);
  EXPECT_EQ(f->GameState_Step, "petInfo");
}

TEST_F(PressTest, TheNotepadsCloseButtonReturnsToTheFloorAtOnce) {
  auto f = showFloor();
  f->canClick = true;
  tap("writingpad");
  driver.until("nextdayPanel", "label", "end", 10);
  // No tick is allowed between this press and the check, so a state set at the end of the closing
  // run would come too late.
  pressOn("btn_NextClose");
  EXPECT_EQ(f->GameState_Step, "menu") << "in the same tick, not when the notepad has closed";
}

TEST_F(PressTest, TollyRefusesATapWhileBusyFightingOrAskedToMove) {
  auto f = showFloor();
  f->tolly().currentVezu = clip("tolly1");
  struct Case {
    bool busy, fight, seatHint;
  };
  // Each case raises exactly one of the three flags, so each is shown to be enough on its own to
  // refuse the tap.
  for (Case c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
    f->busy = c.busy;
    f->isFight = c.fight;
    f->isSeatHint = c.seatHint;
    pressOn("tollyhit");
    EXPECT_FALSE(f->isClickable);
    EXPECT_FALSE(GamePlay::statics.isDressUpScreen);
  }
  // With all three flags down the same press is accepted, which shows that nothing else was
  // holding it back in the cases above.
  f->busy = f->isFight = f->isSeatHint = false;
  recorder().clear();
  pressOn("tollyhit");
  EXPECT_TRUE(f->isClickable);
  EXPECT_TRUE(f->busy);
  EXPECT_TRUE(GamePlay::statics.isDressUpScreen);
  EXPECT_EQ(labelOf("tolly1"), "laugh");
  EXPECT_EQ(plays(std::string(S::SOUND_TABLE[S::SOUND_LAUGH].assetClass)), 1);
}

TEST_F(PressTest, WhileACopyIsDraggedNoPressIsDispatched) {
  auto f = showFloor();
  f->tolly().dragObject = f->child("Dburger");
  // canClick is set so that the notepad would open if the press got through; the drag is then the
  // only thing left to stop it.
  f->canClick = true;
  pressOn("writingpad");
  pressOn("btn_Setting");
  pressOn("coffeemachine");
  EXPECT_EQ(f->GameState_Step, "menu");
  EXPECT_EQ(settingsFrame(), 1);
  EXPECT_EQ(labelOf("coffeemachine"), "blank") << "untouched";
  // The drag is ended before the test leaves, so that the floor is not taken down with a copy
  // still in hand.
  f->tolly().dragObject.reset();
}

// The day-skip question stands over the notepad: the notepad's buttons that show beside it take
// no tap until it is answered.
TEST_F(PressTest, TheDaySkipQuestionKeepsTheNotepadsButtonsBesideItFromTaps) {
  for (const char* button : {"btn_NextClose", "btn_NextDay"}) {
    SCOPED_TRACE(button);
    // A new floor for each button, so the second starts with the notepad and the question closed.
    auto f = showFloor();
    f->canClick = true;
    tap("writingpad");
    driver.until("nextdayPanel", "label", "end", 10);
    tap("btn_NextDay");
    driver.until("gameexitPopup", "label", "end", 10);
    const rt::Rect question =
        f->child("gameexitPopup.questionBack")->getBounds(stage.get()).value_or(rt::Rect{});
    const rt::Point at =
        f->child("nextdayPanel." + std::string(button))->getBounds(stage.get())->center();
    // If the point lay under the question's back, the back itself could catch the tap and the rest
    // would prove nothing about the button beside it.
    ASSERT_FALSE(question.contains(at)) << "the button shows beside the question";
    // The tap goes through the stage on purpose: what is checked is whether the pointer can reach
    // the button at all, which pressOn() would skip.
    driver.tapAt(at);
    // Ten ticks give a wrongly started closing run time to leave "end", so the labels below would
    // show it.
    driver.wait(10);
    EXPECT_EQ(labelOf("nextdayPanel"), "end");
    EXPECT_EQ(labelOf("gameexitPopup"), "end");
    EXPECT_EQ(f->GameState_Step, "gameExit");
  }
}

}  // namespace
}  // namespace floor_testing
