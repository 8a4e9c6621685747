// The toy and food panels: the choice that goes into the icon, the food table, how long each
// kind of meal or play lasts, and what the toy refuses.

#include <gtest/gtest.h>

#include "treatments/ycat/YCT1/YCT1Test.hpp"
#include "treatments/ycat/YCT1/panels/Items_YCT1.hpp"

namespace yct1_testing {
namespace {

// These are plain lookups that need no scene, hence TEST without the fixture. An empty cue means
// the food has no cue word of its own.
TEST(FoodTable, EachFoodHasItsWayOfBeingTaken) {
  struct Row {
    const char* food;
    const char* pose;
    const char* cue;
  };
  const Row rows[] = {
      {"FD_ice", "eaticecream", ""},       {"FD_candy", "eaticecream", ""},
      {"FD_cake", "eatcake", ""},          {"FD_apple", "eatcake", ""},
      {"FD_soup", "drinksyrup", "syrup"},  {"FD_milk", "drinkmilk", "sip"},
      {"FD_lemonade", "drinkmilk", "sip"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(foodWay_YCT1(r.food).pose, r.pose) << r.food;
    EXPECT_EQ(foodWay_YCT1(r.food).cue, r.cue) << r.food;
  }
  EXPECT_EQ(toyPose_YCT1("T_ballon"), "playballon");
  EXPECT_EQ(toyPose_YCT1("T_rattle"), "playrattle");
  // The pose need not carry the toy's name: the duck is played with in "playrat".
  EXPECT_EQ(toyPose_YCT1("T_duck"), "playrat");
  EXPECT_EQ(std::size(kToys_YCT1), 12u);
  EXPECT_EQ(std::size(kFoods_YCT1), 12u);
}

// The food mark opened, the food panel ready to use.
class FoodTest : public YCT1Test {
 protected:
  // gtest runs this before each test, and the meal test below also calls it by hand to start a
  // fresh scene for each row.
  void SetUp() override {
    showTreatment();
    unlockFood();
  }
};

TEST_F(FoodTest, EachKindOfFoodLastsItsOwnLoopsAndEarnsOneStar) {
  struct Row {
    const char* food;
    const char* pose;
    int framesAtLeast;  // how long the cat takes it
  };
  const Row rows[] = {
      {"FD_ice", "eaticecream", 5 * 31},  // five loops of its 32 frames
      {"FD_milk", "drinkmilk", 5 * 11},
      {"FD_cake", "eatcake", 24},  // one run
      {"FD_soup", "drinksyrup", 29},
  };
  // The choice holds for the rest of a scene: each row plays a fresh one.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.food);
    // The statics outlive a scene, so they are reset before the next one is made.
    YCT1::statics = YCT1::Statics{};
    SetUp();
    // Opening the food mark takes other tools first, which earn stars of their own. Counting from
    // here leaves just the meal's star.
    const int stars = step()->toolCount;
    pickFrom("foodPanel", "panel1.food", r.food);
    EXPECT_EQ(label("panel1.food"), r.food);
    pressOn("panel1.food");
    moveTo("cat.hitstomch");
    releaseOn("cat.hitstomch");
    EXPECT_EQ(label("cat"), r.pose);
    EXPECT_TRUE(step()->busy);
    // The flag works the other way round from its name: true blocks the tools, and it is false
    // again once the meal is over.
    EXPECT_TRUE(step()->isClickable) << "no tool can be picked while the cat eats";
    const auto start = stage->frameCount();
    waitWhileBusy(400);
    const int frames = int(stage->frameCount() - start);
    EXPECT_GE(frames, r.framesAtLeast);
    // The meal may run up to 11 frames over its minimum: 155 to 166 for the ice cream, 24 to 35
    // for the cake. A loop too many or too few falls outside for the looped foods.
    EXPECT_LT(frames, r.framesAtLeast + 12);
    EXPECT_EQ(label("cat"), "normal");
    EXPECT_FALSE(step()->isClickable);
    EXPECT_EQ(step()->toolCount, stars + 1);
    // The food's mark is the clip named milkChk.
    EXPECT_EQ(label("panel1.milkChk"), "check");
    // Leaves the treatment through the exit popup, so that the next row can show it anew.
    tapOn("btnBack");
    waitUntil("exitPopup", "end", 10);
    tapOn("exitPopup.btnYes");
    driver.wait(5);
  }
}

TEST_F(FoodTest, TheCandyAndTheSoupLeaveTheirStickAndBowlInTheTrayWhileCarried) {
  pickFrom("foodPanel", "panel1.food", "FD_soup");
  // Kept as a frame number because the icon's label turns to "noSpoon" during the carry; the same
  // frame must come back afterwards.
  const int soup = clip("panel1.food")->currentFrame();
  pressOn("panel1.food");
  EXPECT_EQ(label("panel1.food"), "noSpoon");
  EXPECT_TRUE(clip("panel1.food")->visible);
  // The carried twin Dfood1 shows the chosen food while the emptied bowl stays visible in the
  // tray.
  EXPECT_EQ(label("Dfood1"), "FD_soup");
  releaseOn("panel2.toy");  // away from the cat: back to the tray
  EXPECT_EQ(clip("panel1.food")->currentFrame(), soup);
  pressOn("panel1.food");
  moveTo("cat.hitstomch");
  releaseOn("cat.hitstomch");
  EXPECT_EQ(clip("cat.incat.inspoon")->currentFrame(), 2) << "the spoon holds the soup";
  waitWhileBusy(60);
  EXPECT_EQ(clip("panel1.food")->currentFrame(), soup) << "the spoon is back in the bowl";
}

TEST_F(FoodTest, TheSyrupAfterTheSoupIsStillTheSyrup) {
  pickFrom("foodPanel", "panel1.food", "FD_soup");
  pressOn("panel1.food");
  moveTo("cat.hitstomch");
  releaseOn("cat.hitstomch");
  waitWhileBusy(60);
  // The soup left the spoon clip on frame 2. The syrup uses the same clip and must set it back to
  // 1, or the cat would be given soup again.
  pressOn("panel1.syrup");
  moveTo("cat.hit");
  releaseOn("cat.hit");
  EXPECT_EQ(clip("cat.incat.inspoon")->currentFrame(), 1) << "the spoon holds the syrup";
}

TEST_F(YCT1Test, AChoiceIsMadeOnlyOnceThePanelIsOpen) {
  showTreatment();
  // A press without a release catches the panel while it is still opening; the item is then chosen
  // by a direct call, with no second press through the pointer.
  pressOn("panel2.toy");
  EXPECT_EQ(step()->GameState_T, "toyPanel");
  ASSERT_NE(label("toyPanel"), "end");
  step()->selectToy("T_ballon");  // a press on the item while the panel opens
  EXPECT_EQ(clip("panel2.toy")->currentFrame(), 1) << "still opening: nothing chosen";
  releaseOn("panel2.toy");
  waitUntil("toyPanel", "end", 10);
  tapOn("toyPanel.inpanel.T_ballon");
  EXPECT_EQ(label("panel2.toy"), "T_ballon");
  EXPECT_EQ(step()->GameState_T, "menu");
  tapOn("panel2.toy");
  driver.wait(4);
  EXPECT_NE(step()->GameState_T, "toyPanel") << "a chosen toy never reopens its panel";
}

TEST_F(YCT1Test, TheBackKeyClosesAPanelAtOnceAndLeavesTheIconEmpty) {
  showTreatment();
  tapOn("panel2.toy");
  waitUntil("toyPanel", "end", 10);
  driver.back();
  // No frame is waited for after the key, so the panel must be back on frame 1 within the call
  // itself.
  EXPECT_EQ(clip("toyPanel")->currentFrame(), 1);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(clip("panel2.toy")->currentFrame(), 1);
  tapOn("panel2.toy");
  waitUntil("toyPanel", "end", 10);
  tapOn("toyPanel.btnToyClose");
  EXPECT_EQ(step()->GameState_T, "menu");
  // One click in all, over two opening taps, the back key and the close button.
  EXPECT_EQ(plays(kClick), 1);
}

TEST_F(YCT1Test, TheToyPlaysThreeLoopsAndASecondToyEarnsNoStar) {
  showTreatment();
  pickFrom("toyPanel", "panel2.toy", "T_ballon");
  pressOn("panel2.toy");
  EXPECT_EQ(label("Dtoy1"), "T_ballon");
  moveTo("cat");
  releaseOn("cat");
  EXPECT_EQ(label("cat"), "playballon");
  pressOn("panel1.xraymachine");
  EXPECT_TRUE(step()->dragObject) << "while the cat plays tools can be picked up";
  // Twelve moves over the bone would be enough to find it, as ten suffice when the cat is free.
  moveTo("hitxraybone", 12);
  EXPECT_FALSE(step()->xray.scanning) << "... but none acts";
  releaseOn("hitxraybone");
  waitWhileBusy(60);
  // The loop counter is back at zero, ready for the next toy.
  EXPECT_EQ(step()->playCount, 0);
  EXPECT_EQ(label("cat"), "laugh");
  EXPECT_EQ(step()->toolCount, 1);
  waitUntil("cat", "sad", 40);
  // The second toy is given only after the laugh has ended and the cat is at rest, so a busy cat
  // is not the reason why no star comes.
  giveToy();
  EXPECT_EQ(step()->toolCount, 1);
}

TEST_F(YCT1Test, TheToyIsRefusedWhileTheFishIsInTheMouthOrTheMouthDirty) {
  showTreatment();
  // The toy is chosen while the cat is still free, so that only the giving is put to the test in
  // the two poses.
  pickFrom("toyPanel", "panel2.toy", "T_rat");
  xray();
  pushBoneOut();
  waitUntil("cat", "fishnormal", 20);
  // The order of the poses matters: the fish must be in the mouth before pullFish() can take it
  // out and leave the mouth dirty.
  for (const char* pose : {"fishnormal", "mouthdirty"}) {
    SCOPED_TRACE(pose);
    if (std::string(pose) == "mouthdirty") pullFish();
    pressOn("panel2.toy");
    moveTo("cat");
    releaseOn("cat");
    EXPECT_EQ(label("cat"), pose);
    // The icon is visible again, so the refused toy is back in its place and can be offered later.
    EXPECT_TRUE(clip("panel2.toy")->visible);
    EXPECT_FALSE(step()->busy);
  }
}

}  // namespace
}  // namespace yct1_testing
