// The document class: the module contract, the curtain's frames, pause and Replay.

#include <gtest/gtest.h>

#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

// Sets the shell's statics and loads the treatment through the shell itself, without the
// showTreatment helper, so the state right after the start can be checked before the curtain has
// opened.
TEST_F(TreatmentTest, MainStartsTheSceneBeneathEverythingWithItsCurtainOpening) {
  SWCClass::isClockMode = false;
  SWCClass::GameState = "gamePlay";
  shell->loadRequiredGame("dogtreatment1");
  ASSERT_EQ(shown(), "DT1");
  auto m = module();
  ASSERT_TRUE(m->step);
  // Index 0 is the bottom of the display list, so whatever else the module holds is drawn over the
  // scene.
  EXPECT_EQ(m->getChildIndex(m->step.get()), 0);
  EXPECT_FALSE(FKT::statics.Paused);
  EXPECT_FALSE(FKT::statics.levelup);
  EXPECT_EQ(clip("curtain")->currentLabel(), "curtainopen");
  EXPECT_TRUE(recorder().isPlaying("InGame_FKT"));
  driver.until("step.curtain", "frame", "8", 20);
  EXPECT_EQ(clip("dog")->currentLabel(), "sad")
      << "the curtain's opening frame calls afterCurtainOpen";
  EXPECT_EQ(plays("Popup_FKT"), 1);
}

}  // namespace
}  // namespace treatment_testing

namespace treatment_testing {
namespace {

TEST_F(TreatmentTest, StartedInTheBackgroundTheSceneStartsPausedAndSilentUntilActivation) {
  // Has to be set before the scene is shown, since the start itself is what must come up paused.
  SWCClass::isHandleDeactive = true;
  showTreatment(true);
  auto s = step();
  EXPECT_TRUE(FKT::statics.Paused);
  // Starting paused leaves the module's state at "menu", unlike a deactivation during play, which
  // sets it to "pause".
  EXPECT_EQ(module()->GameState_TM, "menu");
  EXPECT_EQ(lastVolume("InGame_FKT"), 0);
  driver.wait(60);
  EXPECT_EQ(s->levelTime, 0) << "the clock stands still while paused";
  EXPECT_EQ(s->waitTime, 0) << "and so does the idle prompt";
  EXPECT_TRUE(clip("gameBar")->visible) << "the bar shows in clock mode even while paused";
  driver.activate();
  driver.wait(1);
  EXPECT_FALSE(FKT::statics.Paused);
  EXPECT_GT(lastVolume("InGame_FKT"), 0);
}

// The music is switched off before the start and the treatment is then paused and resumed, so
// activation has to restore the shell's switch and not simply turn the volume up.
TEST_F(TreatmentTest, PauseSilencesAndFreezesTheLoopAndActivationFollowsTheSwitches) {
  SWCClass::musicOffMain = true;
  showTreatment(true);
  auto s = step();
  EXPECT_EQ(lastVolume("InGame_FKT"), 0) << "music switched off in the shell plays at volume 0";
  driver.deactivate();
  driver.wait(1);
  EXPECT_TRUE(FKT::statics.Paused);
  EXPECT_EQ(module()->GameState_TM, "pause");
  // Read after the pause has taken effect. Thirty paused frames must leave it unchanged, and a
  // single frame after activation must already move it on.
  const int clockFrames = s->tempTime1;
  driver.wait(30);
  EXPECT_EQ(s->tempTime1, clockFrames);
  driver.activate();
  driver.wait(1);
  EXPECT_EQ(module()->GameState_TM, "menu");
  EXPECT_FALSE(FKT::statics.Paused);
  EXPECT_EQ(lastVolume("InGame_FKT"), 0) << "a switched-off channel stays at 0";
  EXPECT_GT(s->tempTime1, clockFrames);
}

TEST_F(TreatmentTest, ReplayStartsAFreshSceneWithTheMusicFromItsBeginningStillAgainstTheClock) {
  showTreatment(true);
  // A weak pointer, because a shared one would keep the old scene alive and the expired() check
  // below could not pass.
  std::weak_ptr<Step_FKT> old = step();
  dropOnPatient("panel1.towel");
  ASSERT_EQ(step()->toolCount, 1);
  // Time up: the clock report opens at once.
  auto bar = clip("gameBar");
  while (bar->currentFrame() < 99) bar->nextFrame();
  driver.until("step.clockcompletePopup", "label", "end", 60);
  // Counted just before Replay, so the check below asks for exactly one more start, however many
  // came earlier.
  const int musicStarts = plays("InGame_FKT");
  driver.tap("step.clockcompletePopup.btnReplay");
  driver.wait(1);
  EXPECT_TRUE(old.expired()) << "the old scene is released with its listeners";
  auto s = step();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->toolCount, 0);
  EXPECT_EQ(s->levelTime, 0);
  EXPECT_EQ(clip("panel1.towelChk")->currentLabel(), "blank");
  // The towel dropped above had unlocked the pills, turning this mark from "uncheck" to "blank";
  // locked again, it shows that the unlock was not carried over.
  EXPECT_EQ(clip("panel2.pillsChk")->currentLabel(), "uncheck");
  EXPECT_EQ(plays("InGame_FKT"), musicStarts + 1);
  EXPECT_TRUE(SWCClass::isClockMode);
  EXPECT_FALSE(FKT::statics.levelup) << "the new scene's init clears levelup";
  EXPECT_EQ(clip("curtain")->currentLabel(), "curtainopen");
}

TEST_F(TreatmentTest, LeavingClosesTheCurtainOnTopAndItsClosingFrameAsksForTheHub) {
  showTreatment();
  driver.tap("step.btnBack");
  driver.until("step.exitPopup", "label", "end", 10);
  // Taken before the tap, because the hub is already on show when the checks run, and this pointer
  // still reaches the module and its curtain.
  auto m = module();
  driver.tap("step.exitPopup.btnYes");
  ASSERT_TRUE(m->curtain);
  EXPECT_EQ(m->getChildIndex(m->curtain.get()), m->numChildren() - 1);
  EXPECT_EQ(m->curtain->childAs<rt::Clip>("curtain")->currentFrame(), 3);
  EXPECT_FALSE(m->step) << "the scene is gone";
  EXPECT_EQ(shown(), "GamePlay") << "the closing frame 3 hands back to the hub";
  EXPECT_EQ(HubStandIn::visits, 1);
  EXPECT_FALSE(FKT::statics.Paused);
}

TEST_F(TreatmentTest, ResetAllPutsTheStaticsBackButKeepsLevelupUntilTheNextScene) {
  showTreatment();
  cureAll();
  driver.until("step.completePopup", "label", "end", 60);
  // Both switches are turned on first, so finding them off afterwards is the work of resetAll.
  // levelup is already true from the report and must survive; the next scene's init clears it.
  FKT::statics.musicOff = FKT::statics.soundOff = true;
  module()->clearGraphics();
  module()->resetAll();
  EXPECT_TRUE(FKT::statics.levelup);
  EXPECT_FALSE(FKT::statics.musicOff);
  EXPECT_FALSE(FKT::statics.soundOff);
  EXPECT_EQ(FKT::statics.currentLevel, 1);
}

// The shared pointer keeps the scene alive after clearGraphics, so its silence must come from
// listeners that were removed and not from its destruction.
TEST_F(TreatmentTest, ASceneTakenDownHearsNothingEvenWhileSomethingStillHoldsIt) {
  showTreatment();
  auto held = step();
  module()->clearGraphics();
  driver.wait(1);
  // Despite its name, this holds the idle counter's value, which would rise if the scene's loop
  // still ran.
  const int frame = held->waitTime;
  EXPECT_FALSE(held->hasEventListener(rt::Event::ENTER_FRAME));
  // Walks the listeners left on the stage and then on the application, comparing owners by
  // address; this works because the held scene still exists.
  for (const auto& r : stage->registrations()) EXPECT_NE(r.key.owner, held.get()) << r.type;
  for (const auto& r : stage->application().registrations())
    EXPECT_NE(r.key.owner, held.get()) << r.type;
  // A scene still listening in state "menu" would answer this key by opening its exit popup, so an
  // unchanged state shows that the press did not reach it.
  driver.back();
  driver.wait(5);
  EXPECT_EQ(held->waitTime, frame);
  EXPECT_EQ(held->GameState_T, "menu");
}

}  // namespace
}  // namespace treatment_testing
