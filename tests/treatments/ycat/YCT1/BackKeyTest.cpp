// The back key and the exit popup from each state of the scene, and the shell's back
// permission written each frame.

#include <gtest/gtest.h>

#include <functional>

#include "treatments/ycat/YCT1/YCT1Test.hpp"

namespace yct1_testing {
namespace {

enum class Permission { SetTrue, Cleared, Unchanged };

struct BackRow {
  const char* state;
  std::function<void()> enter;         // brings the scene into the state
  const char* after;                   // GameState_T after the key
  std::function<bool()> closedAtOnce;  // what the key left closed (empty: nothing to test)
  Permission permission;               // what each frame writes on the shell's canBackApp
};

TEST_F(YCT1Test, TheBackKeyActsByTheScenesState) {
  auto at = [this](const char* clipName, int frame) {
    return [this, clipName, frame] { return clip(clipName)->currentFrame() == frame; };
  };
  const BackRow rows[] = {
      {"menu", [] {}, "exitPopup", {}, Permission::SetTrue},
      {"exitPopup",
       [this] {
         tapOn("btnBack");
         waitUntil("exitPopup", "end", 10);
       },
       "menu", at("exitPopup", 1), Permission::Cleared},
      {"writingPad",
       [this] {
         tapOn("writingPad");
         waitUntil("checklistPanel", "end", 20);
       },
       "menu", at("checklistPanel", 1), Permission::Cleared},
      {"miniGame",
       [this] {
         tapOn("panel1.syrup");
         waitUntil("syrupMiniGame", "end", 10);
       },
       "menu", [this] { return label("syrupMiniGame") == "miniGameEnd"; }, Permission::Cleared},
      {"toyPanel",
       [this] {
         tapOn("panel2.toy");
         waitUntil("toyPanel", "end", 10);
       },
       "menu", at("toyPanel", 1), Permission::Unchanged},
      {"foodPanel",
       [this] {
         // The food panel opens once its mark does: after the clean mouth and the syrup.
         unlockFood();
         tapOn("panel1.food");
         waitUntil("foodPanel", "end", 10);
       },
       "menu", at("foodPanel", 1), Permission::Unchanged},
      {"pause",
       [this] {
         xray();
         pushBoneOut();
         waitUntil("cat", "fishnormal", 20);
         pressOn("panel1.chimta");
         moveTo("hitfish");
       },
       "pause",
       {},
       Permission::Unchanged},
  };
  for (const BackRow& row : rows) {
    SCOPED_TRACE(row.state);
    YCT1::statics = YCT1::Statics{};
    SWCClass::canBackApp = true;
    showTreatment();
    row.enter();
    ASSERT_EQ(step()->GameState_T, row.state);
    const bool before = row.permission == Permission::Cleared;
    SWCClass::canBackApp = before;
    driver.wait(1);
    EXPECT_EQ(SWCClass::canBackApp, row.permission == Permission::Unchanged ? before : !before);
    driver.back();
    EXPECT_EQ(step()->GameState_T, row.after);
    if (row.closedAtOnce) {
      EXPECT_TRUE(row.closedAtOnce());
    }
    EXPECT_EQ(shown(), "YCT1") << "the key never leaves the treatment";
    // Out by the exit popup, for the next row's fresh treatment.
    if (step()->GameState_T == "pause") {
      driver.wait(6);
      moveTo("tray.intray");
    }
    if (step()->GameState_T != "exitPopup") tapOn("btnBack");
    waitUntil("exitPopup", "end", 10);
    tapOn("exitPopup.btnYes");
    driver.wait(5);
  }
}

TEST_F(YCT1Test, TheBackKeyOpensTheExitPopupWithTheIdlePromptCountingFromZero) {
  showTreatment();
  driver.wait(40);
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
  EXPECT_TRUE(step()->isWaitP);
  EXPECT_LE(step()->waitTime, 2);
  waitUntil("exitPopup", "end", 10);
  tapOn("exitPopup.btnNo");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_TRUE(step()->isWaitP);
  // The back button stops the prompt.
  tapOn("btnBack");
  EXPECT_FALSE(step()->isWaitP);
}

TEST_F(YCT1Test, AfterTheLastStarTheBackKeyAndButtonDoNothingAndTheReportComes) {
  showTreatment();
  cureAll();
  EXPECT_FALSE(step()->child("btnBack")->visible);
  driver.back();
  EXPECT_EQ(clip("exitPopup")->currentFrame(), 1);
  EXPECT_EQ(shown(), "YCT1");
  waitUntil("completePopup", "end", 60);
}

}  // namespace
}  // namespace yct1_testing
