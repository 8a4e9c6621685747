// The syrup mixing game: the glass takes the three right bottles only in their order; decoys
// and bottles out of turn go back to the table; the panel's ways out; the syrup given.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "treatments/ycat/YCT1/YCT1Test.hpp"
#include "treatments/ycat/YCT1/syrup/SyrupGame_YCT1.hpp"

namespace yct1_testing {
namespace {

// One row of the pouring table. The field glassWaitsFor is read only when mixed is false, because
// a mixed row closes the panel and is checked by its end state instead.
struct Pours {
  const char* what;
  std::vector<std::string> bottles;  // let go over the glass, in this order
  const char* glassWaitsFor;         // the glass's label afterwards
  bool mixed;
};

// A wrong bottle neither advances the glass nor undoes what it holds. Green, red flask, purple
// ends at "droporangebottle", as if the red flask had not been tried. Purple, then green ends at
// "droppurpleflask": the early purple is not remembered and has to be poured again.
TEST_F(YCT1Test, TheGlassTakesTheRightBottlesOnlyInOrder) {
  const Pours rows[] = {
      {"right order", {"greentube", "purpleflask", "orangebottle"}, "", true},
      {"a decoy first", {"pinktube"}, "dropgreentube", false},
      {"every decoy",
       {"pinktube", "yellowtube", "redflask", "purplebottle"},
       "dropgreentube",
       false},
      {"orange first", {"orangebottle"}, "dropgreentube", false},
      {"purple before green", {"purpleflask", "greentube"}, "droppurpleflask", false},
      {"green, then orange", {"greentube", "orangebottle"}, "droppurpleflask", false},
      {"green, a decoy, purple",
       {"greentube", "redflask", "purpleflask"},
       "droporangebottle",
       false},
  };
  for (const Pours& row : rows) {
    SCOPED_TRACE(row.what);
    // Statics outlive the scene, so each row puts them back to their defaults before its treatment
    // is shown.
    YCT1::statics = YCT1::Statics{};
    showTreatment();
    tapOn("panel1.syrup");
    waitUntil("syrupMiniGame", "end", 10);
    EXPECT_EQ(step()->currentFrame(), 2) << "the close-up frame";
    EXPECT_EQ(step()->GameState_T, "miniGame");
    EXPECT_FALSE(clip("syrupMiniGame.inpanel.greentube")->filters.empty())
        << "the green tube glows";
    for (const std::string& bottle : row.bottles) {
      pour(bottle);
      // Holds for taken and refused bottles alike: after the release nothing is left on the
      // pointer.
      EXPECT_FALSE(step()->dragObject);
      // A fixed wait, unlike the label waits of pourInOrder, because a refused bottle brings no
      // new label to wait for.
      driver.wait(16);  // a pour runs to the glass's next waiting frame
    }
    if (row.mixed) {
      waitUntil("syrupMiniGame", "miniGameEnd", 30);
      EXPECT_TRUE(step()->isSyrupDone);
      EXPECT_EQ(step()->currentFrame(), 1);
      EXPECT_EQ(clip("panel1.syrup")->currentFrame(), 2);
      EXPECT_EQ(clip("syrupbottle")->currentFrame(), 2);
      EXPECT_EQ(step()->GameState_T, "menu");
    } else {
      EXPECT_EQ(label("syrupMiniGame.inpanel.glass"), row.glassWaitsFor);
      EXPECT_FALSE(step()->isSyrupDone);
      // Refused bottles are back on the table; poured ones stand there emptied.
      for (const std::string& bottle : row.bottles)
        EXPECT_TRUE(step()->child("syrupMiniGame.inpanel." + bottle)->visible) << bottle;
    }
    // A mixed row has already returned to "menu" by itself. The others still have the panel open,
    // and it must be closed before the treatment's own back button is tapped.
    if (step()->GameState_T == "miniGame") driver.back();
    tapOn("btnBack");
    waitUntil("exitPopup", "end", 10);
    tapOn("exitPopup.btnYes");
    driver.wait(5);
  }
}

// Two ticks after the third pour isClickable is still true, yet the press picks nothing up, so the
// refusal in that stretch does not come from this flag. The flag is off only by the time the panel
// has closed.
TEST_F(YCT1Test, NoToolCanBePickedFromTheThirdPourToThePanelsClosing) {
  showTreatment();
  tapOn("panel1.syrup");
  waitUntil("syrupMiniGame", "end", 10);
  pourInOrder();
  driver.wait(2);
  EXPECT_TRUE(step()->isClickable);
  pressOn("syrupMiniGame.inpanel.pinktube");
  EXPECT_FALSE(step()->dragObject);
  releaseOn("syrupMiniGame.inpanel.pinktube");
  waitUntil("syrupMiniGame", "miniGameEnd", 30);
  EXPECT_FALSE(step()->isClickable);
}

TEST_F(YCT1Test, ClosedEarlyThePanelLeavesTheSyrupUnmixedAndOpensAgain) {
  showTreatment();
  // By its button.
  tapOn("panel1.syrup");
  waitUntil("syrupMiniGame", "end", 10);
  // One right bottle goes in before closing, so the second opening can show that this pour was
  // forgotten: the glass asks for the green tube again, not the purple flask.
  pour("greentube");
  tapOn("syrupMiniGame.btnMiniGameClose");
  waitUntil("syrupMiniGame", "miniGameEnd", 10);
  EXPECT_FALSE(step()->isSyrupDone);
  EXPECT_EQ(label("panel1.syrupChk"), "blank");
  EXPECT_EQ(step()->currentFrame(), 1);
  // By the back key: at once.
  tapOn("panel1.syrup");
  waitUntil("syrupMiniGame", "end", 10);
  EXPECT_EQ(label("syrupMiniGame.inpanel.glass"), "dropgreentube")
      << "each opening starts a fresh glass";
  driver.back();
  // Read without a wait, unlike the button's closing above: the key must have put the panel at its
  // last label already.
  EXPECT_EQ(label("syrupMiniGame"), "miniGameEnd");
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_FALSE(step()->isSyrupDone);
}

TEST_F(YCT1Test, TheMixedSyrupNeverReopensThePanelAndIsDrunkForOneStar) {
  showTreatment();
  mixSyrup();
  tapOn("panel1.syrup");
  driver.wait(4);
  // After the mixing the panel clip rests at this frame. Had the tap opened it again, the clip
  // would have moved on during the ticks just waited.
  EXPECT_EQ(clip("syrupMiniGame")->currentFrame(), Mc_Medicine_166::MINI_GAME_END);
  giveSyrup();
  // Mixing and giving share this one star, so the count is 1 after both.
  EXPECT_EQ(step()->toolCount, 1) << "the syrup before the x-ray is drunk and earns its star";
  EXPECT_EQ(label("panel1.syrupChk"), "check");
  // The first giveSyrup returns while the cat still laughs. The second dose is tried only after
  // that reaction has ended.
  waitUntil("cat", "sad", 40);
  giveSyrup();
  EXPECT_EQ(step()->toolCount, 1) << "no second star";
}

TEST_F(YCT1Test, TheSyrupIsRefusedWhileTheFishSticksOutOfTheMouth) {
  showTreatment();
  mixSyrup();
  xray();
  pushBoneOut();
  waitUntil("cat", "fishnormal", 20);
  // The drag is spelled out because giveSyrup asserts that the cat drinks, which is just what must
  // not happen here.
  pressOn("panel1.syrup");
  moveTo("cat.hit");
  releaseOn("cat.hit");
  EXPECT_EQ(label("cat"), "fishnormal");
  EXPECT_TRUE(clip("panel1.syrup")->visible) << "the syrup is back in the tray";
}

}  // namespace
}  // namespace yct1_testing
