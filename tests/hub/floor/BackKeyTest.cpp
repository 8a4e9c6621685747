// The back key on the floor, state by state: each popup closes or steps back, and the key's
// default action (leaving the game) is prevented whenever the floor acts.

#include <gtest/gtest.h>

#include <functional>

#include "hub/floor/FloorTest.hpp"

namespace floor_testing {
namespace {

// Puts the floor into a popup state by hand, presses the back key and checks where the floor
// lands. The table test runs one row per state: open poses the clips, the key is sent through the
// stage, and the state name and check tell what closed. The later tests cover what depends on the
// day: a met target, the bonus, the change of date, and when the floor leaves the key alone.
// GameState_Step decides what the key does, so it has to agree with the clips that are posed.
struct BackRow {
  const char* state;
  std::function<void(FloorTest&, Step_GamePlay&)> open;  // puts the popup up
  const char* stateAfter;
  std::function<void(FloorTest&, Step_GamePlay&)> check;
};

class BackKeyTest : public FloorTest {
 public:
  using FloorTest::clip;
  using FloorTest::frameOf;
  using FloorTest::labelOf;
};

// Jumps straight to the open pose, with no opening to wait for. A missing clip ends only this
// helper, not the test that called it.
void openAtEnd(FloorTest& t, Step_GamePlay& f, const char* popup) {
  auto c = f.childAs<rt::Clip>(popup);
  ASSERT_TRUE(c) << popup;
  c->gotoAndStop("end");
}

TEST_F(BackKeyTest, EachStateHasItsRow) {
  const BackRow rows[] = {
      {"petInfo", [](FloorTest& t, Step_GamePlay& f) { openAtEnd(t, f, "petInfo"); }, "menu",
       [](FloorTest&, Step_GamePlay& f) {
         EXPECT_EQ(f.childAs<rt::Clip>("petInfo")->currentFrame(), 1);
         EXPECT_TRUE(f.canClick);
         EXPECT_FALSE(f.busy);
       }},
      {"exitPopup",
       [](FloorTest& t, Step_GamePlay& f) {
         // The question stands over the card, so both are posed. One press must close the question
         // alone.
         openAtEnd(t, f, "petInfo");
         openAtEnd(t, f, "exitPopup");
       },
       "petInfo",
       [](FloorTest&, Step_GamePlay& f) {
         EXPECT_EQ(f.childAs<rt::Clip>("exitPopup")->currentFrame(), 1);
         EXPECT_EQ(f.childAs<rt::Clip>("petInfo")->currentLabel(), "end") << "the card stays";
       }},
      {"writingPad",
       [](FloorTest& t, Step_GamePlay& f) {
         // With the target unmet the key simply closes the notepad. A met target takes the other
         // way, to newDay, which has its own test.
         GamePlay::statics.maxPatients = 2;  // the day's target is not met
         openAtEnd(t, f, "nextdayPanel");
       },
       "menu",
       [](FloorTest&, Step_GamePlay& f) {
         EXPECT_EQ(f.childAs<rt::Clip>("nextdayPanel")->currentFrame(), 1);
         EXPECT_FALSE(f.busy);
         EXPECT_FALSE(GamePlay::statics.targetCompleted);
       }},
      {"gameExit",
       [](FloorTest& t, Step_GamePlay& f) {
         openAtEnd(t, f, "nextdayPanel");
         openAtEnd(t, f, "gameexitPopup");
       },
       "writingPad",
       [](FloorTest&, Step_GamePlay& f) {
         EXPECT_EQ(f.childAs<rt::Clip>("gameexitPopup")->currentFrame(), 1);
         EXPECT_EQ(f.childAs<rt::Clip>("nextdayPanel")->currentLabel(), "end");
       }},
      {"rating",
       [](FloorTest& t, Step_GamePlay& f) {
         openAtEnd(t, f, "ratingPanel");
         // The name plate is moved off its first frame, so that the check can see the key put it
         // back.
         f.childAs<rt::Clip>("nameHud")->gotoAndStop("notification");
       },
       "menu",
       [](FloorTest&, Step_GamePlay& f) {
         EXPECT_EQ(f.childAs<rt::Clip>("ratingPanel")->currentFrame(), 1);
         EXPECT_EQ(f.childAs<rt::Clip>("nameHud")->currentFrame(), 1);
       }},
      {"cameraPopup",
       [](FloorTest&, Step_GamePlay& f) { f.childAs<rt::Clip>("snapPanel")->gotoAndStop(2); },
       "menu",
       [](FloorTest&, Step_GamePlay& f) {
         EXPECT_EQ(f.childAs<rt::Clip>("snapPanel")->currentFrame(), 1);
         EXPECT_FALSE(f.busy);
       }},
      {"cameraImgPopup",
       [](FloorTest&, Step_GamePlay& f) {
         // The saved picture lies over the snapshot panel, so the panel is posed under it. Its
         // closed pose is the label "blank", where the other popups here go back to frame 1.
         f.childAs<rt::Clip>("snapPanel")->gotoAndStop(2);
         f.childAs<rt::Clip>("imgSave")->gotoAndStop(1);
       },
       "cameraPopup",
       [](FloorTest&, Step_GamePlay& f) {
         EXPECT_EQ(f.childAs<rt::Clip>("imgSave")->currentLabel(), "blank");
         EXPECT_EQ(f.childAs<rt::Clip>("snapPanel")->currentFrame(), 2) << "the snapshot stays";
       }},
  };
  for (const BackRow& row : rows) {
    SCOPED_TRACE(row.state);
    auto f = showFloor();
    // Set on purpose, so that the rows expecting busy to be false show that the key cleared it.
    f->busy = true;
    row.open(*this, *f);
    // Set by hand because posing the clips skips the calls that would normally change the state.
    f->GameState_Step = row.state;
    stage->keyDown(rt::Key::BACK);
    driver.wait(1);
    EXPECT_EQ(f->GameState_Step, row.stateAfter);
    row.check(*this, *f);
  }
}

TEST_F(BackKeyTest, TheNotepadOpenWithTheTargetMetReopensAsTheEndOfTheDay) {
  auto f = showFloor();
  // Two attended of two wanted meets the target, so the key leads to the end of the day instead of
  // the menu.
  GamePlay::statics.attendedPatient = 2;
  GamePlay::statics.maxPatients = 2;
  clip("nextdayPanel")->gotoAndStop("end");
  f->GameState_Step = "writingPad";
  stage->keyDown(rt::Key::BACK);
  driver.wait(1);
  EXPECT_EQ(f->GameState_Step, "newDay");
  EXPECT_TRUE(GamePlay::statics.targetCompleted);
  EXPECT_TRUE(GamePlay::statics.isAllAttended);
  // The count starts over once the target has been taken, so the same cures do not meet it again.
  EXPECT_EQ(GamePlay::statics.attendedPatient, 0);
  EXPECT_TRUE(clip("nextdayPanel")->isPlaying()) << "the notepad opens again";
}

// The key's end of the day pays the bonus as a met target does: once a day, however often the
// notepad is opened and closed again.
TEST_F(BackKeyTest, TheNotepadReopenedByTheKeyPaysTheDaysBonusOnce) {
  auto f = showFloor();
  auto& st = GamePlay::statics;
  st.currentLevel = 3;  // three cures: a bonus of two hearts
  st.maxPatients = 3;
  st.heartCollected = 10;
  // The paid case runs first, on the same floor: 10 hearts stay 10, then the unpaid case makes
  // them 12. The total is read again on each pass for that reason.
  for (const bool alreadyPaid : {true, false}) {
    SCOPED_TRACE(alreadyPaid ? "the bonus already paid" : "the bonus not paid yet");
    const int before = st.heartCollected;
    st.attendedPatient = 3;
    // This flag marks the bonus as paid. The count of cures is the same in both passes, so the
    // flag alone makes the difference.
    st.isAllAttended = alreadyPaid;
    clip("nextdayPanel")->gotoAndStop("end");
    f->GameState_Step = "writingPad";
    stage->keyDown(rt::Key::BACK);
    driver.wait(1);
    EXPECT_EQ(f->GameState_Step, "newDay");
    EXPECT_EQ(st.heartCollected, before + (alreadyPaid ? 0 : 2));
    EXPECT_EQ(st.attendedPatient, 0);
  }
}

TEST_F(BackKeyTest, OnANewDayTheClinicDayMovesOnOnceHoweverOftenTheKeyIsPressed) {
  auto f = showFloor();
  // The last day of a year shows a single step clearly, as day, month and year all roll over. A
  // second step would give 2 January.
  GamePlay::statics.currentDate = {2026, 12, 31};
  GamePlay::statics.targetCompleted = true;
  clip("nextdayPanel")->gotoAndStop("end");
  f->GameState_Step = "newDay";
  rt::KeyboardEvent first(rt::Key::BACK);
  // The handler is called directly, with no tick in between, so the second press arrives while the
  // notepad is still at "goback".
  f->onBackPressed_Step(first);
  EXPECT_EQ(labelOf("nextdayPanel"), "goback");
  EXPECT_TRUE(GamePlay::statics.isNewDay);
  EXPECT_FALSE(GamePlay::statics.targetCompleted);
  rt::KeyboardEvent whileClosing(rt::Key::BACK);
  f->onBackPressed_Step(whileClosing);
  driver.wait(3);
  stage->keyDown(rt::Key::BACK);  // and once it has closed
  driver.wait(1);
  EXPECT_EQ(GamePlay::statics.currentDate, (rt::DateTime{2027, 1, 1}));
  EXPECT_EQ(f->GameState_Step, "newDay");
}

TEST_F(BackKeyTest, TheFloorTakesTheKeyOnlyWhileTheHubIsOnIt) {
  auto f = showFloor();
  rt::KeyboardEvent inMenu(rt::Key::BACK);
  f->onBackPressed_Step(inMenu);
  // Nothing is open to close, yet the key is still taken, so the default of leaving the game does
  // not happen.
  EXPECT_TRUE(inMenu.isDefaultPrevented());
  EXPECT_EQ(f->GameState_Step, "menu");

  auto g = showFloor();
  clip("petInfo")->gotoAndStop("end");
  g->GameState_Step = "petInfo";
  hub->GameState_Lobby = "pause";
  stage->keyDown(rt::Key::BACK);
  driver.wait(1);
  EXPECT_EQ(g->GameState_Step, "petInfo") << "the hub is not on the floor";
  // The hub is back on the floor before the next press, so that only the choice of key can explain
  // why nothing happens.
  hub->GameState_Lobby = "menu";
  stage->keyDown(rt::Key::ENTER);
  driver.wait(1);
  EXPECT_EQ(g->GameState_Step, "petInfo") << "only the back key";
  takeFloorDown();
  rt::KeyboardEvent offTheFloor(rt::Key::BACK);
  // The handler is called directly on the floor that was taken down. It must leave the event
  // alone, so the key's default still applies, and must not step the card back.
  g->onBackPressed_Step(offTheFloor);
  EXPECT_FALSE(offTheFloor.isDefaultPrevented());
  EXPECT_EQ(g->GameState_Step, "petInfo");
  floor.reset();
}

}  // namespace
}  // namespace floor_testing
