// A popup holds the whole scene: with the exit popup or the checklist open only its own
// buttons and the back key answer, work held down rests, an animation ending behind it puts
// nothing on the finger, and a close-up that closes under it leaves its state alone.

#include <gtest/gtest.h>

#include "rt/stage.hpp"
#include "treatments/framework/TreatmentTest.hpp"

namespace treatment_testing {
namespace {

struct Popup {
  const char* name;
  const char* clip;
  const char* state;
  std::function<void(rt::Driver&)> open;
  std::function<void(rt::Driver&)> close;
};

std::vector<Popup> popups() {
  return {
      {"the exit popup", "exitPopup", "exitPopup",
       [](rt::Driver& d) {
         d.tap("step.btnBack");
         d.until("step.exitPopup", "label", "end", 10);
       },
       [](rt::Driver& d) { d.tap("step.exitPopup.btnNo"); }},
      {"the checklist", "checklistPanel", "writingPad",
       [](rt::Driver& d) {
         d.tap("step.writingPad");
         d.until("step.checklistPanel", "label", "end", 20);
       },
       [](rt::Driver& d) { d.tap("step.checklistPanel.btnChkClose"); }},
  };
}

// Every tray icon pressed beside the popup, dragged onto the patient and let go, the pad
// tapped and the back button pressed: nothing is picked, tapped, marked or opened, and the
// popup's own button still answers.
TEST_F(TreatmentTest, APopupTakesEveryPressBesideItAndItsOwnButtonsStillAnswer) {
  for (const Popup& popup : popups()) {
    showTreatment();
    auto s = step();
    popup.open(driver);
    s->refusePress = true;  // a treatment's own guard over presses keeps no popup button dead
    ASSERT_EQ(s->GameState_T, popup.state) << popup.name;
    for (const char* icon : {"panel1.towel", "panel1.cotton", "panel2.pills", "panel2.lens",
                             "writingPad", "btnBack"}) {
      const rt::Point p = driver.centerOf(std::string("step.") + icon);
      auto shade = s->child(std::string(popup.clip) + ".shade");
      ASSERT_TRUE(shade) << popup.name;
      EXPECT_TRUE(shade->hitTestPoint(p.x, p.y)) << popup.name << ": its shade lies over " << icon;
      pressOn(icon);
      EXPECT_FALSE(s->dragObject) << popup.name << ": " << icon << " picked";
      moveTo("hitbody");
      releaseOn("hitbody");
      EXPECT_EQ(s->GameState_T, popup.state) << popup.name << ": " << icon;
    }
    EXPECT_EQ(s->toolCount, 0) << popup.name;
    EXPECT_EQ(label("panel1.towelChk"), "blank") << popup.name;
    EXPECT_EQ(frame("zoomPanel"), 1) << popup.name << ": the lens opened its close-up";
    EXPECT_EQ(frame(popup.clip == std::string("exitPopup") ? "checklistPanel" : "exitPopup"), 1)
        << popup.name << ": the other popup opened behind it";
    popup.close(driver);
    EXPECT_EQ(s->GameState_T, "menu") << popup.name << ": its own button answered";
    openModule();
  }
}

TEST_F(TreatmentTest, YesStillLeavesAfterATrayIconWasPressedBesideTheExitPopup) {
  showTreatment();
  driver.tap("step.btnBack");
  driver.until("step.exitPopup", "label", "end", 10);
  pressOn("panel1.towel");
  releaseOn("panel1.towel");
  driver.tap("step.exitPopup.btnYes");
  EXPECT_TRUE(SWCClass::isLiftReturn);
}

// A carry hung on the finger by code while a popup is open (an animation that ended behind
// it) waits hidden, and follows the finger once the popup has closed and the finger is up.
TEST_F(TreatmentTest, ACarryByCodeBehindAPopupWaitsOffTheFingerUntilThePopupCloses) {
  for (const Popup& popup : popups()) {
    showTreatment();
    auto s = step();
    popup.open(driver);
    s->attachByCode("Dpills");
    auto twin = clip("Dpills");
    EXPECT_TRUE(s->holding("Dpills")) << popup.name << ": the carry is kept ...";
    EXPECT_TRUE(s->carryWaits()) << popup.name;
    EXPECT_FALSE(twin->visible) << popup.name << ": ... off the finger";
    const double x = twin->x;
    moveTo("panel1.towel");
    EXPECT_EQ(twin->x, x) << popup.name << ": it does not follow the finger behind the popup";
    popup.close(driver);
    driver.wait(1);
    EXPECT_FALSE(s->carryWaits()) << popup.name;
    EXPECT_TRUE(twin->visible) << popup.name;
    moveTo("hitbody");
    const rt::Point at = s->globalToLocal(stage->pointer());
    EXPECT_NEAR(twin->x, at.x, 1) << popup.name << ": now it rides on the finger";
    releaseOn("hitbody");
    EXPECT_EQ(label("panel2.pillsChk"), "check") << popup.name << ": and works as before";
    openModule();
  }
}

// A tool hung again by code behind a popup (a puff ending behind the exit question) shows
// neither its hint nor its glow beside the popup; both come once the carry goes on.
TEST_F(TreatmentTest, AWaitingCarryHoldsItsHintAndItsGlow) {
  for (const Popup& popup : popups()) {
    showTreatment();
    auto s = step();
    s->settings.glowOnPick = 5;
    popup.open(driver);
    s->attachAgain("Dtowel", s->iconOf("towel"));
    ASSERT_TRUE(s->carryWaits()) << popup.name;
    driver.wait(3);
    EXPECT_EQ(frame("hand"), 1) << popup.name << ": no hint beside the popup";
    EXPECT_FALSE(s->canGlow) << popup.name << ": no glow armed behind it";
    popup.close(driver);
    driver.wait(1);
    ASSERT_FALSE(s->carryWaits()) << popup.name;
    EXPECT_EQ(label("hand"), "h_hitbody") << popup.name << ": the hint comes with the carry";
    EXPECT_TRUE(s->canGlow) << popup.name << ": and the glow cue is armed";
    openModule();
  }
}

// The back key asks the exit question while a carry rides on the finger: a tool row that waits
// out popups stays where it stands, in sight, and rides on once the popup has closed; any other
// goes back to its tray.
TEST_F(TreatmentTest, OnlyAToolThatWaitsOutPopupsStaysOnTheFingerThroughTheExitQuestion) {
  for (const bool waits : {true, false}) {
    SCOPED_TRACE(waits ? "waits out popups" : "goes back");
    showTreatment();
    auto s = step();
    for (TreatmentTool& t : s->tools)
      if (t.name == "towel") {
        t.onDrop = nullptr;
        t.staysOnRelease = [] { return true; };  // a carry
        t.waitsOutPopups = waits;
      }
    pressOn("panel1.towel");
    moveTo("hitbody");
    releaseOn("hitbody");
    ASSERT_TRUE(s->holding("Dtowel"));
    auto twin = clip("Dtowel");
    const rt::Point before{twin->x, twin->y};
    driver.back();
    ASSERT_EQ(s->GameState_T, "exitPopup");
    EXPECT_EQ(s->holding("Dtowel"), waits);
    EXPECT_EQ(clip("panel1.towel")->visible, !waits) << "the icon back in its tray";
    if (waits) {
      EXPECT_TRUE(twin->visible);
      EXPECT_EQ(twin->x, before.x) << "it stands where it was";
      EXPECT_EQ(twin->y, before.y);
    }
    waitUntil("exitPopup", "end", 10);
    moveTo("panel2.pills");
    if (waits) {
      EXPECT_EQ(twin->x, before.x) << "it does not follow the finger behind the popup";
    }
    tapOn("exitPopup.btnNo");
    driver.wait(1);
    EXPECT_EQ(s->holding("Dtowel"), waits) << "the carry goes on";
    if (waits) {
      moveTo("panel2.pills");
      const rt::Point at = s->globalToLocal(stage->pointer());
      EXPECT_NEAR(twin->x, at.x, 1) << "it rides on the finger again";
      s->letGo();
    }
    openModule();
  }
}

TEST_F(TreatmentTest, AWaitingCarryGoesAwayWithTheEndOfPlay) {
  showTreatment(true);
  auto s = step();
  driver.back();
  s->attachByCode("Dpills");
  s->ShowLevelUp();  // time up with the popup open: the report replaces it
  driver.wait(2);
  EXPECT_FALSE(s->dragObject);
  EXPECT_FALSE(clip("Dpills")->visible);
}

// Work of a press held down (the HeldTool block, a block of the treatment's own marked so)
// rests while a popup is open: nothing is earned behind it.
TEST_F(TreatmentTest, HeldDownWorkRestsWhileAPopupIsOpen) {
  for (const Popup& popup : popups()) {
    showTreatment();
    auto s = step();
    int held = 0, pumped = 0, other = 0;
    for (TreatmentTool& t : s->tools)
      if (t.name == "pills") t.onHold = [&held] { ++held; };
    s->loop.push_back(Block::HeldTool);
    s->loop.push_back(heldWork("pump", [&pumped] { ++pumped; }));
    s->loop.push_back(own("timer", [&other] { ++other; }));
    popup.open(driver);
    s->attachByCode("Dpills");
    held = pumped = other = 0;
    driver.wait(10);
    EXPECT_EQ(held, 0) << popup.name;
    EXPECT_EQ(pumped, 0) << popup.name;
    EXPECT_EQ(other, 10) << popup.name << ": the rest of the loop runs on";
    popup.close(driver);
    driver.wait(3);
    EXPECT_GT(held, 0) << popup.name;
    EXPECT_GT(pumped, 0) << popup.name;
    s->letGo();
    openModule();
  }
}

// A close-up whose closing ends after the exit popup opened, or that its task closes behind
// the popup, leaves the popup's state: the next back key closes the popup, and the popup
// still holds the scene.
TEST_F(TreatmentTest, ACloseUpClosingUnderTheExitPopupLeavesThePopupsState) {
  struct Case {
    const char* how;
    std::function<void(Step_FKT&, rt::Driver&)> play;
  };
  const Case cases[] = {
      {"the back key while it closes",
       [](Step_FKT& s, rt::Driver& d) {
         s.zoom.close(s);
         d.back();
       }},
      {"closed by its task behind the popup",
       [](Step_FKT& s, rt::Driver& d) {
         d.tap("step.btnBack");
         s.zoom.close(s);
       }},
      {"ended at once behind the popup",
       [](Step_FKT& s, rt::Driver& d) {
         d.tap("step.btnBack");
         s.zoom.closed(s);
       }},
      {"ended behind the popup by a treatment's own end that sets \"menu\" too",
       [](Step_FKT& s, rt::Driver& d) {
         s.zoom.afterClose = [&s] { s.GameState_T = "menu"; };
         d.tap("step.btnBack");
         s.zoom.closed(s);
       }},
  };
  for (const Case& c : cases) {
    showTreatment();
    auto s = step();
    openLens();
    ASSERT_EQ(s->GameState_T, "zoomScreen") << c.how;
    c.play(*s, driver);
    driver.wait(5);
    EXPECT_EQ(s->GameState_T, "exitPopup") << c.how;
    EXPECT_EQ(s->currentFrame(), 1) << c.how << ": the close-up has closed";
    pressOn("panel1.towel");
    EXPECT_FALSE(s->dragObject) << c.how;
    releaseOn("panel1.towel");
    driver.back();
    EXPECT_EQ(s->GameState_T, "menu") << c.how << ": the back key closed the popup";
    EXPECT_EQ(frame("exitPopup"), 1) << c.how;
    openModule();
  }
}

TEST_F(TreatmentTest, TheBackButtonDoesNothingInTheStatesItIsRefusedIn) {
  showTreatment();
  auto s = step();
  s->settings.backButtonRefusedIn = {"pause"};
  s->GameState_T = "pause";  // a step's stroke under way
  driver.tap("step.btnBack");
  EXPECT_EQ(s->GameState_T, "pause");
  EXPECT_EQ(frame("exitPopup"), 1);
  s->GameState_T = "menu";
  driver.tap("step.btnBack");
  EXPECT_EQ(s->GameState_T, "exitPopup");
}

}  // namespace
}  // namespace treatment_testing
