// The toy, chosen in its panel and put into the tank by its place table, and the food: three
// portions dropped over the tank and eaten as the finger strokes them.

#include "FT2Test.hpp"
#include "treatments/fish/FT2/props/Toys_FT2.hpp"

namespace ft2_testing {
namespace {

class ToyFoodTest : public FT2Test {
 protected:
  // The scene as the fourth star leaves it: the toy and the food ready.
  void SetUp() override {
    showTreatment();
    step()->unlock("toy");
    step()->unlock("food");
  }
  std::string toyAt(int place) {
    return label("tank.toy" + std::to_string(place) + ".intoy.intoy1");
  }
  int ownPictureAt(int place) {
    return frame("tank.toy" + std::to_string(place) + ".intoy.intoy1");
  }
};

// Six toys go to the left place, six to the right; the other place shows its own picture.
TEST_F(ToyFoodTest, EachToyGoesToItsPlaceInTheTank) {
  const std::pair<const char*, int> table[] = {
      {"T_toy1", 1}, {"T_toy2", 3}, {"T_toy3", 1}, {"T_toy4", 1},  {"T_toy5", 1},  {"T_toy6", 1},
      {"T_toy7", 3}, {"T_toy8", 3}, {"T_toy9", 3}, {"T_toy10", 1}, {"T_toy11", 3}, {"T_toy12", 3},
  };
  for (const auto& [toy, place] : table) {
    SCOPED_TRACE(toy);
    EXPECT_EQ(toys_ft2::placeOf(toy), place);
    step()->isToyActDone = false;
    step()->toolCount = 0;         // each toy's star, not twelve of them: play must not end here
    step()->GameState_T = "menu";  // a chosen toy leaves the state at "toyPanel"
    step()->setMark("toy", "blank");
    for (int i = 1; i <= 3; ++i) clip("tank.toy" + std::to_string(i))->gotoAndStop(1);
    this->toy(toy);
    const int other = place == 1 ? 3 : 1;
    EXPECT_EQ(toyAt(place), toy);
    EXPECT_EQ(ownPictureAt(other), 1) << "the other place shows its own picture";
    EXPECT_EQ(frame("tank.toy2"), 2) << "the little house";
    settleFish(200);
  }
}

TEST_F(ToyFoodTest, ClosingTheToyPanelWithoutAToyStillFinishesTheToy) {
  toy("");
  EXPECT_EQ(Step_FT2::toyName, "null");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_TRUE(step()->isToyActDone);
  EXPECT_EQ(ownPictureAt(1), 1);
  EXPECT_EQ(ownPictureAt(3), 1);
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(step()->patientPose(), "jump");
  tapOn("panel1.toy");
  EXPECT_EQ(frame("toyPanel"), 6) << "a done toy opens nothing";
}

// A chosen toy leaves the state at "toyPanel": the first back only sets "menu".
TEST_F(ToyFoodTest, AfterAChosenToyTheFirstBackOnlyReturnsToFreePlay) {
  toy("T_toy6");
  EXPECT_EQ(toyAt(1), "T_toy6");
  EXPECT_EQ(step()->GameState_T, "toyPanel");
  driver.back();
  EXPECT_EQ(step()->GameState_T, "menu");
  EXPECT_EQ(frame("exitPopup"), 1);
  driver.back();
  EXPECT_EQ(step()->GameState_T, "exitPopup");
}

TEST_F(ToyFoodTest, FoodLetGoOffTheTankGoesBackToItsTray) {
  dropOn("panel2.food", "writingPad");
  EXPECT_TRUE(clip("panel2.food")->visible);
  EXPECT_EQ(frame("panel2.food"), 1);
  EXPECT_EQ(plays("DropSound_FT2"), 1);
  EXPECT_EQ(frame("hand"), 1) << "the hint hand hides";
  EXPECT_EQ(step()->foodCount, 0);
}

TEST_F(ToyFoodTest, APortionOverTwoAreasLandsOnTheLeftOne) {
  auto left = step()->child("hitleft"), centre = step()->child("hitcenter");
  const double between = (left->x + centre->x) / 2;
  pressOn("panel2.food");
  EXPECT_EQ(clip("hand")->currentFrameLabel(), "h_tank") << "the hand shows the tank";
  driver.move({between, left->y});
  driver.release({between, left->y});
  EXPECT_EQ(frame("tank.food1"), 2);
  EXPECT_EQ(frame("tank.food2"), 1);
  EXPECT_FALSE(clip("panel2.food")->visible) << "the icon waits until the portion is eaten";
  EXPECT_TRUE(step()->busy);
}

// Stroking the waiting portion feeds it: no press is needed.
TEST_F(ToyFoodTest, StrokingAPortionFeedsTheFish) {
  dropOn("panel2.food", "hitright");
  EXPECT_EQ(label("tank.arr3"), "hint");
  tapOn("panel1.toy");
  EXPECT_EQ(frame("toyPanel"), 1) << "no toy while a portion waits";
  recorder().clear();
  moveTo("tank.food3");
  EXPECT_EQ(plays("Fooddrop_FT2"), 1);
  EXPECT_EQ(step()->patientPose(), "eat");
  EXPECT_EQ(label("tank.arr3"), "blank");
  for (int i = 0; i < 20 && step()->busy; ++i) driver.wait(1);
  EXPECT_FALSE(step()->busy);
  EXPECT_TRUE(clip("panel2.food")->visible);
  EXPECT_EQ(step()->toolCount, 0) << "one portion of three";
}

TEST_F(ToyFoodTest, OnlyTheLeftDropStopsTheIdlePrompt) {
  for (const auto& [area, stops] :
       {std::pair{"hitcenter", false}, std::pair{"hitright", false}, std::pair{"hitleft", true}}) {
    SCOPED_TRACE(area);
    step()->promptOn();
    dropOn("panel2.food", area);
    EXPECT_EQ(step()->isWaitP, !stops);
    const std::string place = std::string(area) == "hitleft"     ? "food1"
                              : std::string(area) == "hitcenter" ? "food2"
                                                                 : "food3";
    moveTo("tank." + place);
    for (int i = 0; i < 20 && step()->busy; ++i) driver.wait(1);
  }
}

TEST_F(ToyFoodTest, ThreePortionsGiveOneStarAndThreeMoreGiveNone) {
  food();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_TRUE(step()->isFoodActDone);
  EXPECT_EQ(frame("tank.food3"), 1) << "the last place is cleared";
  EXPECT_EQ(frame("tank.food1"), 9) << "the earlier places stay eaten";
  food();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel2.foodChk"), "check");
}

}  // namespace
}  // namespace ft2_testing
