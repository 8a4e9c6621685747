// The treatment as a child plays it: a bandage tapped while the dog eats, the food icon during
// the injection's stroke, the cooking game closed as the bandages light up, the bandages last
// with the dog's itch cut short, the cooked food given again, the hints, the cooking game's
// cues, the countdown, the germs' cues and the idle prompt and reaction around the exit popup
// and a tool.

#include <set>

#include "DT1Test.hpp"
#include "rt/text_field.hpp"

namespace dt1_testing {
namespace {

class AsAChildPlaysTest : public DT1Test {
 protected:
  void SetUp() override { showTreatment(); }

  // Every step the bandages wait for.
  void readyTheBandages() {
    magnifier();
    ice();
    ointment();
    spray();
    tweezers();
  }
  void waitForTheFlight() {
    for (int t = 0; t < 30 && step()->bin.flying; ++t) driver.wait(1);
  }
  bool glows(const std::string& path) {
    auto o = step()->child(path);
    return o && !o->filters.empty();
  }
};

// While the dog eats, a tap on a bandage does nothing: the meal ends, its star comes, and the
// bandage comes off afterwards.
TEST_F(AsAChildPlaysTest, ABandageTappedWhileTheDogEatsWaitsForTheMeal) {
  readyTheBandages();
  putOnBandages();
  waitUntil("dog", "sad", 30);
  driver.wait(Step_DT1::BANDAGE_GLOW_FRAMES * Step_DT1::CUTS + 1);
  for (int i = 1; i <= 3; ++i) {
    tapOn("bandage" + n(i));
    waitForTheFlight();
  }
  openCookingGame();
  cook();
  dropOn("panel2.chicken", "bodyhit");
  ASSERT_EQ(label("dog"), "eat");
  driver.wait(3);
  tapOn("bandage4");
  EXPECT_FALSE(step()->bin.flying) << "the dog is eating";
  for (int t = 0; t < 100 && !step()->isFoodActDone; ++t) driver.wait(1);
  EXPECT_EQ(label("panel2.chickenChk"), "check");
  EXPECT_FALSE(step()->busy);
  waitWhileBusy();
  tapOn("bandage4");
  EXPECT_TRUE(step()->bin.flying);
  waitForTheFlight();
  EXPECT_EQ(label("panel1.bandageChk"), "check");
}

// The food icon does not answer while the syringe waits for its stroke; the stroke then ends
// the injection.
TEST_F(AsAChildPlaysTest, TheFoodIconWaitsForTheInjectionsStroke) {
  dropOn("panel1.injection", "injectionhit");
  ASSERT_TRUE(step()->trace.shown);
  tapOn("panel2.chicken");
  driver.wait(10);
  EXPECT_NE(label("foodPanel"), "end");
  EXPECT_EQ(step()->GameState_T, "menu");
  moveTo("arr.h1");
  moveTo("arr.h2");
  waitUntil("injection1", "blank", 30);
  EXPECT_EQ(label("panel1.injectionChk"), "check");
  EXPECT_FALSE(step()->busy);
}

// The cooking game closed while the bandages are still lighting up one by one leaves every
// bandage removable.
TEST_F(AsAChildPlaysTest, ACookingGameClosedAsTheBandagesLightUpLeavesThemAllRemovable) {
  readyTheBandages();
  putOnBandages();
  openCookingGame();
  for (int t = 0; t < 30 && !step()->isBandage; ++t) driver.wait(1);
  ASSERT_TRUE(step()->isBandage);
  ASSERT_FALSE(step()->BandageArray.empty()) << "the bandages are still lighting up";
  tapOn("chickenMiniGame.btnMiniClose");
  waitUntil("chickenMiniGame", "miniGameEnd", 20);
  driver.wait(Step_DT1::BANDAGE_GLOW_FRAMES * Step_DT1::CUTS + 1);
  for (int i = 1; i <= Step_DT1::CUTS; ++i) {
    EXPECT_TRUE(step()->clickbandage[std::size_t(i)]) << "bandage " << i;
    EXPECT_FALSE(clip("bandage" + n(i))->filters.empty()) << "bandage " << i << " glows";
  }
  binBandages();
  EXPECT_EQ(label("panel1.bandageChk"), "check");
}

// The bandages last, every other star earned: the ice taken over the dog as the fourth colour
// panel closes cuts the dog's itch short, and the bandages still come off for the last star.
TEST_F(AsAChildPlaysTest, TheBandagesComeOffThoughATouchCutsTheDogsItchShort) {
  for (const auto& [tool, play] : cureSteps()) {
    if (tool == "bandages") continue;
    play();
    ASSERT_FALSE(HasFatalFailure()) << tool;
  }
  waitWhileBusy();
  for (int t = 0; t < 60 && label("dog") != "sad"; ++t) driver.wait(1);
  ASSERT_EQ(step()->toolCount, 7);
  putOnBandages();
  pressOn("panel2.ice");
  ASSERT_TRUE(step()->holding("Dice"));
  moveTo("bodyhit");
  driver.move({700, 60});
  driver.wait(1);
  EXPECT_EQ(label("dog"), "sad") << "the ice's touch ends the itch";
  driver.release(stage->pointer());
  driver.wait(Step_DT1::BANDAGE_GLOW_FRAMES * Step_DT1::CUTS + 1);
  for (int i = 1; i <= Step_DT1::CUTS; ++i)
    EXPECT_FALSE(clip("bandage" + n(i))->filters.empty()) << "bandage " << i << " glows";
  binBandages();
  EXPECT_EQ(label("panel1.bandageChk"), "check");
  EXPECT_EQ(step()->toolCount, 8);
  EXPECT_TRUE(step()->endGame);
}

// The food once cooked stays cooked: its icon shows it and gives it to the dog again, and the
// panel no longer opens. Only the first meal earns the star; every later one plays the meal and
// the laugh.
TEST_F(AsAChildPlaysTest, TheCookedFoodCanBeGivenAgainWithoutASecondStar) {
  food();
  ASSERT_FALSE(HasFatalFailure());
  const int stars = step()->toolCount;
  for (int meal = 2; meal <= 3; ++meal) {
    SCOPED_TRACE("meal " + n(meal));
    waitWhileBusy();
    for (int t = 0; t < 60 && label("dog") != "sad"; ++t) driver.wait(1);
    ASSERT_TRUE(clip("panel2.chicken")->visible);
    EXPECT_EQ(label("panel2.chicken"), "roastFD_chicken") << "the icon shows the food cooked";
    tapOn("panel2.chicken");
    driver.wait(5);
    EXPECT_NE(label("foodPanel"), "end") << "the food panel stays closed";
    EXPECT_EQ(step()->GameState_T, "menu");
    const int laughs = plays("DogLaugh_DT1");
    dropOn("panel2.chicken", "bodyhit");
    ASSERT_EQ(label("dog"), "eat") << "the dog eats again";
    for (int t = 0; t < 60 && label("dog") == "eat"; ++t) driver.wait(1);
    EXPECT_EQ(label("dog"), "happy");
    EXPECT_EQ(plays("DogLaugh_DT1"), laughs + 1);
    EXPECT_EQ(step()->toolCount, stars) << "no second star";
  }
}

// The cooking game shows each next step: the hand on the plate (again when the plate is put
// back), then, the food in the pan, the glowing salt; the salt in, the hand goes; the roast done,
// the tongs glow with a highlight. The game closed, the dog keeps its pose.
TEST_F(AsAChildPlaysTest, TheCookingGameShowsEachNextStep) {
  const std::string game = "chickenMiniGame.inpanel.";
  openCookingGame();
  EXPECT_EQ(label("hand"), "h_chicken") << "the hand points at the plate";
  pressOn(game + "plate");
  EXPECT_EQ(label("hand"), "h_roast") << "the hand points at the pan";
  releaseOn(game + "salt");
  EXPECT_EQ(label("hand"), "h_chicken") << "put back, the plate is shown again";
  pressOn(game + "plate");
  EXPECT_EQ(label("hand"), "h_roast") << "the hand points at the pan";
  const int highlights = plays("HighlightSound_DT1");
  const int drops = plays("DropSound_DT1");
  moveTo(game + "pan");
  releaseOn(game + "pan");
  ASSERT_EQ(label(game + "pan"), "food");
  EXPECT_EQ(frame("hand"), 1) << "the hand hides";
  EXPECT_EQ(plays("HighlightSound_DT1"), highlights + 1);
  EXPECT_EQ(plays("DropSound_DT1"), drops);
  EXPECT_TRUE(glows(game + "salt")) << "the salt glows";
  pressOn(game + "salt");
  EXPECT_EQ(label("hand"), "h_roast");
  moveTo(game + "pan");
  releaseOn(game + "pan");
  EXPECT_EQ(frame("hand"), 1) << "the hand leaves the cooking pan";
  EXPECT_FALSE(glows(game + "salt"));
  EXPECT_FALSE(glows(game + "tong")) << "the tongs wait for the roast";
  waitUntil(game + "pan", "roastcomplete", 30);
  EXPECT_EQ(plays("HighlightSound_DT1"), highlights + 2);
  EXPECT_TRUE(glows(game + "tong")) << "the tongs glow";
  const std::string pose = label("dog");
  dropOn(game + "tong", game + "pan");
  EXPECT_EQ(frame("hand"), 1);
  liftOntoThePlate();
  waitUntil("chickenMiniGame", "miniGameEnd", 20);
  EXPECT_EQ(label("dog"), pose) << "closing the game changes no pose";
  EXPECT_EQ(frame("hand"), 1);
}

// With three cuts covered, the bandage's hint points only at the open one.
TEST_F(AsAChildPlaysTest, TheBandagesHintPointsOnlyAtAnOpenCut) {
  readyTheBandages();
  putOnBandages(3);
  pressOn("panel1.bandage");
  ASSERT_TRUE(step()->holding("Dbandage"));
  std::set<std::string> pointedAt;
  for (int t = 0; t < 60; ++t) {
    driver.wait(1);
    if (label("hand").rfind("h_cut", 0) == 0) pointedAt.insert(label("hand"));
  }
  EXPECT_EQ(pointedAt, std::set<std::string>{"h_cut4"});
  driver.release(stage->pointer());
}

// After the salt the cooking game counts 9 down to 1 on its display, then the roast starts.
TEST_F(AsAChildPlaysTest, TheCookingCountdownShowsNineDownToOne) {
  openCookingGame();
  dropOn("chickenMiniGame.inpanel.plate", "chickenMiniGame.inpanel.pan");
  dropOn("chickenMiniGame.inpanel.salt", "chickenMiniGame.inpanel.pan");
  auto display = step()->childAs<rt::TextField>("chickenMiniGame.inpanel.countdown");
  ASSERT_TRUE(display);
  std::vector<std::string> shown;
  for (int t = 0; t < 40 && label("chickenMiniGame.inpanel.pan") != "roastcomplete"; ++t) {
    driver.wait(1);
    if (display->visible && !display->text.empty() &&
        (shown.empty() || shown.back() != display->text))
      shown.push_back(display->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  EXPECT_TRUE(!display->visible || display->text.empty())
      << "the display goes once the roast starts";
}

// Each germ taken off the dog has its own cue and reaction; a germ coming out of the fur has
// none.
TEST_F(AsAChildPlaysTest, EachGermTakenOffTheDogHasItsCueAndReaction) {
  magnifier();
  spray();
  EXPECT_EQ(plays("Germ1_DT1") + plays("Germ2_DT1"), 0) << "the germs come out silently";
  struct Row {
    int germ;
    const char* sound;
    const char* reaction;
    const char* pose;
  };
  const Row rows[] = {
      {1, "Germ1_DT1", "ItchingExp_DT1", "wait"},   {2, "Germ2_DT1", "TongueExp_DT1", "toungue"},
      {3, "Germ1_DT1", "ItchingExp_DT1", "wait"},   {4, "Germ2_DT1", "TongueExp_DT1", "toungue"},
      {5, "Germ2_DT1", "TongueExp_DT1", "toungue"}, {6, "Germ1_DT1", "ItchingExp_DT1", "wait"}};
  for (const Row& r : rows) {
    SCOPED_TRACE("germ " + n(r.germ));
    const int sound = plays(r.sound);
    const int reaction = plays(r.reaction);
    pressOn("panel2.needleremover");
    moveTo("hitgerm" + n(r.germ));
    ASSERT_TRUE(step()->isNeedleAttach);
    EXPECT_EQ(plays(r.sound), sound + 1);
    EXPECT_EQ(plays(r.reaction), reaction + 1);
    EXPECT_EQ(label("dog"), r.pose);
    moveTo("germtray.intray");
    driver.release(stage->pointer());
  }
  EXPECT_EQ(label("panel2.needleremoverChk"), "check");
}

// The exit popup opened by the Back button does not pause the idle prompt, and No does not
// start it over.
TEST_F(AsAChildPlaysTest, TheExitPopupLeavesTheIdlePromptCounting) {
  driver.wait(100);
  const int counted = step()->waitTime;
  tapOn("btn_Back");
  waitUntil("exitPopup", "end", 10);
  EXPECT_TRUE(step()->isWaitP);
  tapOn("exitPopup.btnNo");
  EXPECT_TRUE(step()->isWaitP);
  EXPECT_GT(step()->waitTime, counted);
}

// The dog's idle reaction waits while a tool is at work: the ice held still on a wound keeps
// the dog's tongue out however long it stays.
TEST_F(AsAChildPlaysTest, TheIdleReactionWaitsWhileAToolIsAtWork) {
  pressOn("panel2.ice");
  auto at = step()->child("wound1");
  driver.move({at->x, at->y});
  driver.move({at->x, at->y + 1});
  ASSERT_EQ(label("dog"), "toungue");
  const int counted = step()->responseTime;
  driver.wait(2 * 150);
  EXPECT_EQ(label("dog"), "toungue");
  EXPECT_EQ(step()->responseTime, counted);
  driver.release(stage->pointer());
}

}  // namespace
}  // namespace dt1_testing
