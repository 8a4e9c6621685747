// The marks and their unlocks, the back key by the scene's state, the dog's idle reaction and
// the glow cue.

#include "DT1Test.hpp"
#include "support/behind_the_checklist.hpp"

namespace dt1_testing {
namespace {

class ProgressTest : public DT1Test {
 protected:
  void SetUp() override { showTreatment(); }
};

// What each step readies, and a mark already done that a later unlock leaves done.
TEST_F(ProgressTest, TheMarksOpenInTheirOrder) {
  struct Row {
    const char* after;
    std::function<void()> play;
    std::vector<std::pair<const char*, const char*>> marks;
  };
  const Row rows[] = {
      {"the start",
       [] {},
       {{"panel1.injectionChk", "blank"},
        {"panel1.ointmentChk", "blank"},
        {"panel1.magnifierChk", "blank"},
        {"panel1.bandageChk", "uncheck"},
        {"panel2.bugremoverChk", "uncheck"},
        {"panel2.needleremoverChk", "uncheck"},
        {"panel2.iceChk", "blank"},
        {"panel2.chickenChk", "blank"}}},
      {"the magnifier", [this] { magnifier(); }, {{"panel2.bugremoverChk", "blank"}}},
      {"the ice", [this] { ice(); }, {{"panel1.bandageChk", "uncheck"}}},
      {"the spray",
       [this] { spray(); },
       {{"panel2.needleremoverChk", "blank"}, {"panel1.bandageChk", "uncheck"}}},
      {"the tweezers", [this] { tweezers(); }, {{"panel1.bandageChk", "uncheck"}}},
      {"the ointment", [this] { ointment(); }, {{"panel1.bandageChk", "blank"}}},
      {"the bandages", [this] { bandages(); }, {{"panel1.bandageChk", "check"}}},
      {"the injection",
       [this] { injection(); },
       {{"panel1.bandageChk", "check"}, {"panel2.needleremoverChk", "check"}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string("after ") + r.after);
    r.play();
    ASSERT_FALSE(HasFatalFailure());
    for (const auto& [mark, at] : r.marks) EXPECT_EQ(label(mark), at) << mark;
  }
  EXPECT_EQ(step()->toolCount, 7);
}

TEST_F(ProgressTest, AToolNotYetReadyIsNotPickedUp) {
  for (const char* icon : {"panel2.bugremover", "panel2.needleremover", "panel1.bandage"}) {
    pressOn(icon);
    EXPECT_EQ(step()->dragObject, nullptr) << icon;
    driver.release(stage->pointer());
  }
}

// The back key acts by the scene's state; an open panel is closed, never left under another
// state.
TEST_F(ProgressTest, TheBackKeyActsByTheScenesState) {
  struct Row {
    const char* state;
    std::function<void()> open;
    const char* clip;
    const char* after;  // the clip's label or frame after the key
  };
  const Row rows[] = {
      {"writingPad", [this] { tapOn("writingPad"); }, "checklistPanel", "1"},
      {"zoomScreen",
       [this] {
         dropOn("panel1.magnifier", "bodyhit");
         waitUntil("zoomPanel", "end", 10);
       },
       "zoomPanel", "zoomEnd"},
      {"foodPanel",
       [this] {
         tapOn("panel2.chicken");
         waitUntil("foodPanel", "end", 10);
       },
       "foodPanel", "1"},
      {"miniGame",
       [this] {
         tapOn("panel2.chicken");
         waitUntil("foodPanel", "end", 10);
         tapOn("foodPanel.inpanel.FD_fish");
         waitUntil("chickenMiniGame", "end", 20);
       },
       "chickenMiniGame", "miniGameEnd"},
      {"exitPopup",
       [this] {
         driver.back();
         waitUntil("exitPopup", "end", 10);
       },
       "exitPopup", "1"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.state);
    r.open();
    ASSERT_EQ(step()->GameState_T, r.state);
    driver.back();
    driver.wait(2);
    EXPECT_EQ(step()->GameState_T, "menu");
    const std::string at = r.after;
    if (std::isdigit(static_cast<unsigned char>(at[0])))
      EXPECT_EQ(frame(r.clip), std::stoi(at));
    else
      EXPECT_EQ(label(r.clip), at);
  }
  EXPECT_TRUE(clip("panel2.chicken")->visible);
  EXPECT_EQ(frame("panel2.chicken"), 1) << "the food icon back on its first look";
  EXPECT_FALSE(step()->isCooked);
  // In "menu" the key opens the exit popup without a sound.
  recorder().clear();
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_EQ(plays("ClickSound_DT1"), 0);
}

// While a germ rides on the tweezers the scene is in "pause": the back key, the back button and
// the panels' taps do nothing, and no second germ is taken.
TEST_F(ProgressTest, WhileAGermIsCarriedNothingElseAnswers) {
  magnifier();
  spray();
  pressOn("panel2.needleremover");
  moveTo("hitgerm1");
  ASSERT_TRUE(step()->isNeedleAttach);
  ASSERT_EQ(step()->GameState_T, "pause");
  EXPECT_TRUE(clip("germtray")->visible) << "the tray comes to take it";
  moveTo("hitgerm2");
  EXPECT_TRUE(clip("germ2")->visible) << "one germ at a time";
  driver.release(stage->pointer());
  EXPECT_TRUE(step()->holding("Dneedleremover")) << "the tweezers stay on the finger";
  driver.back();
  tapOn("btn_Back");
  tapOn("panel2.chicken");
  EXPECT_EQ(step()->GameState_T, "pause");
  EXPECT_EQ(frame("exitPopup"), 1);
  EXPECT_EQ(frame("foodPanel"), 1);
  EXPECT_TRUE(step()->isNeedleAttach);
  moveTo("germtray.intray");
  EXPECT_EQ(step()->germsInTray, 1);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_FALSE(clip("germtray")->visible) << "the tray leaves";
  EXPECT_TRUE(step()->holding("Dneedleremover")) << "the empty tweezers stay on the finger";
  EXPECT_EQ(label("Dneedleremover"), "empty");
  EXPECT_FALSE(clip("panel2.needleremover")->visible) << "the icon waits while they are held";
  moveTo("hitgerm2");
  EXPECT_TRUE(step()->isNeedleAttach) << "the next germ is taken straight away";
  moveTo("germtray.intray");
  EXPECT_EQ(step()->germsInTray, 2);
  driver.press(stage->pointer());
  driver.release(stage->pointer());
  EXPECT_FALSE(step()->dragObject) << "let go, the tweezers go back";
  EXPECT_TRUE(clip("panel2.needleremover")->visible) << "ready for the next germ";
}

TEST_F(ProgressTest, TheTweezersTakeNoGermBeforeTheSpray) {
  magnifier();
  pressOn("panel2.needleremover");
  EXPECT_EQ(step()->dragObject, nullptr) << "its mark is not ready yet";
  driver.release(stage->pointer());
  EXPECT_FALSE(step()->isNeedleAttach);
}

// Left alone, the dog itches, shows its tongue and calms down, a change every 150 frames.
TEST_F(ProgressTest, TheDogsIdleReactionCycles) {
  const char* poses[] = {"wait", "toungue", "sad"};
  driver.wait(150);
  for (const char* pose : poses) {
    for (int t = 0; t < 151 && label("dog") != pose; ++t) driver.wait(1);
    EXPECT_EQ(label("dog"), pose);
    if (std::string(pose) == "wait") waitUntil("dog", "sad", 20);
  }
  EXPECT_GE(plays("ItchingExp_DT1"), 1);
  EXPECT_GE(plays("TongueExp_DT1"), 1);
}

// Holding a tool with nothing left for it to treat, the glow cue gives up instead of drawing
// again on every frame.
TEST_F(ProgressTest, TheGlowCueWithNoCandidateStops) {
  ice();
  pressOn("panel2.ice");
  ASSERT_TRUE(step()->holding("Dice"));
  driver.wait(10);
  EXPECT_FALSE(step()->canGlow);
  EXPECT_EQ(frame("hand"), 1);
  driver.release(stage->pointer());
}

// The magnifier taken beside the open checklist and let go on the dog opens no close-up over
// the checklist.
TEST_F(ProgressTest, TheMagnifierLetGoBehindTheChecklistOpensNoCloseUp) {
  testing_support::letGoBehindTheChecklist(*this, driver, "panel1.magnifier", "bodyhit", 20);
  EXPECT_EQ(frame("zoomPanel"), 1);
}

}  // namespace
}  // namespace dt1_testing
