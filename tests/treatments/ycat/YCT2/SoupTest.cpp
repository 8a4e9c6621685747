// The soup: the food panel's choice, the cooking game's pick rules, the refused second
// ingredient, the ways out, and the soup given.

#include "ColdTest.hpp"

namespace yct2_testing {
namespace {

const std::string k = "soupMiniGame.inMini.";

class SoupTest : public ColdTest {
 public:
  // The soup's mark open (pills and nasal spray done), the cooking panel open on a food; a
  // closed cooking panel opens afresh.
  void openCooking(const std::string& food = "FD_pumpkin") {
    if (!step()) showTreatment();
    step()->setMark("soup", "blank");
    chooseFood(food);
    ASSERT_EQ(step()->GameState_T, "miniGame");
    ASSERT_EQ(step()->currentFrame(), 2);
  }
  void vegetableIn() {
    dropOn(k + "carrot", k + "pot");
    driver.until("step." + k + "pot.dropcarrot", "label", "end", 30);
  }
  void saltIn() {
    dropOn(k + "salt", k + "pot");
    driver.until("step." + k + "pot.dropsalt", "label", "end", 30);
  }
  void blend() {
    dropOn(k + "blender", k + "pot");
    driver.until("step." + k + "pot", "frame", "4", 30);
  }
};

TEST_F(SoupTest, EitherOrderOfIngredientsPointsAtTheBlender) {
  for (const bool saltFirst : {false, true}) {
    SCOPED_TRACE(saltFirst ? "salt first" : "vegetable first");
    openCooking();
    if (saltFirst) {
      saltIn();
      EXPECT_NE(label("hand"), "h_blender");
      vegetableIn();
    } else {
      vegetableIn();
      EXPECT_NE(label("hand"), "h_blender");
      saltIn();
    }
    EXPECT_EQ(label("hand"), "h_blender");
    EXPECT_EQ(label(k + "carrot"), "blankFD_pumpkin") << "the vegetable's bowl is empty";
    tapOn("soupMiniGame.btnMiniGameClose");
  }
}

// What the pot refuses, as a table: each row prepares the game, then lets one twin go over
// the pot. A refused twin comes back with "drop" and the pot is unchanged.
struct Refusal {
  const char* what;
  std::function<void(SoupTest&)> before;
  const char* twin;  // the kitchen object picked
  int potFrame;      // the pot after the refused drop
};

TEST_F(SoupTest, RefusedIngredientsTable) {
  const Refusal rows[] = {
      {"a second salt while the first is in", [](SoupTest& t) { t.saltIn(); }, "salt", 2},
      {"salt after the blending",
       [](SoupTest& t) {
         t.vegetableIn();
         t.saltIn();
         t.blend();
       },
       "salt", 4},
      {"the blender with only the vegetable in", [](SoupTest& t) { t.vegetableIn(); }, "blender",
       2},
      {"the blender with nothing in", [](SoupTest&) {}, "blender", 1},
  };
  for (const Refusal& row : rows) {
    SCOPED_TRACE(row.what);
    openCooking();
    row.before(*this);
    const int drops = plays("DropSound_YCT2");
    dropOn(k + row.twin, k + "pot");
    driver.wait(30);
    EXPECT_EQ(frame(k + "pot"), row.potFrame);
    EXPECT_EQ(plays("DropSound_YCT2"), drops + 1) << "the twin came back";
    tapOn("soupMiniGame.btnMiniGameClose");
    ASSERT_EQ(step()->GameState_T, "menu");
  }
}

TEST_F(SoupTest, NothingIsTakenThatIsNotReady) {
  openCooking();
  pressOn(k + "pot");
  EXPECT_EQ(step()->dragObject, nullptr) << "the pot before the soup is ready";
  releaseOn(k + "pot");
  vegetableIn();
  pressOn(k + "carrot");
  EXPECT_EQ(step()->dragObject, nullptr) << "the emptied vegetable bowl";
  releaseOn(k + "carrot");
}

TEST_F(SoupTest, VegetableWhileTheSaltFallsComesBack) {
  openCooking();
  dropOn(k + "salt", k + "pot");
  ASSERT_EQ(frame(k + "pot.dropsalt"), 3) << "the salt is falling";
  dropOn(k + "carrot", k + "pot");
  EXPECT_EQ(frame(k + "pot.dropcarrot"), 1) << "the vegetable waits";
  EXPECT_TRUE(clip(k + "carrot")->visible) << "back in its bowl";
  driver.until("step." + k + "pot.dropsalt", "label", "end", 30);
  vegetableIn();
  EXPECT_EQ(label("hand"), "h_blender");
}

TEST_F(SoupTest, TheChosenFoodShowsThroughToTheBowlAtTheMouth) {
  openCooking("FD_beet");
  EXPECT_EQ(label(k + "carrot"), "FD_beet");
  vegetableIn();
  saltIn();
  blend();
  EXPECT_EQ(label(k + "pot.gravy"), "FD_beet");
  pressOn(k + "pot");
  EXPECT_EQ(label("Dpot.gravy"), "FD_beet");
  moveTo(k + "bowl");
  releaseOn(k + "bowl");
  EXPECT_TRUE(step()->isClickable) << "nothing is taken while the soup is poured";
  driver.until("step.soupMiniGame", "frame", "6", 40);
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_FALSE(step()->isClickable);
  EXPECT_EQ(frame("panel1.soup"), 2);
  EXPECT_EQ(label("panel1.soup.gravy"), "FD_beet");
  waitWhileBusy();
  pressOn("panel1.soup");
  EXPECT_EQ(label("Dsoup.ingravy"), "FD_beet");
  moveTo("cat.hit");
  releaseOn("cat.hit");
  EXPECT_EQ(label("cat"), "drinksoup");
  EXPECT_EQ(label("soup1.ingravy"), "FD_beet");
  waitWhileBusy();
  EXPECT_EQ(label("panel1.soupChk"), "check");
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_FALSE(recorder().isPlaying("DrinkSoup_YCT2"));
  // Given again: drunk again, no star, and the food panel stays shut.
  waitWhileBusy();
  dropOn("panel1.soup", "cat.hit");
  EXPECT_EQ(frame("foodPanel"), 1);
  waitWhileBusy();
  EXPECT_EQ(step()->toolCount, 1);
  EXPECT_EQ(label("panel1.soupChk"), "check");
}

TEST_F(SoupTest, ClosedMidwayTheCookingIsLostAndANewFoodStartsAfresh) {
  openCooking("FD_corn");
  vegetableIn();
  tapOn("soupMiniGame.btnMiniGameClose");
  EXPECT_EQ(step()->currentFrame(), 1);
  EXPECT_EQ(frame("soupMiniGame"), 1);
  EXPECT_EQ(frame("panel1.soup"), 1) << "the soup icon stays empty";
  EXPECT_FALSE(recorder().isPlaying("WaterBoil_YCT2"));
  EXPECT_FALSE(step()->isCarrotDrop);
  chooseFood("FD_onion");
  EXPECT_EQ(label(k + "carrot"), "FD_onion");
  EXPECT_EQ(frame(k + "pot"), 1) << "the water pot again";
}

}  // namespace
}  // namespace yct2_testing
