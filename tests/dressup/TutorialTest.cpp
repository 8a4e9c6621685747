// The first visit's tutorial, shown once in a saved game: a hint to pick a category, a hint
// to drag a dress onto Tolly, and Random and the camera only after the first dress.

#include <gtest/gtest.h>

#include "dressup/DressupTest.hpp"

namespace dressup_testing {
namespace {

class DressupTutorialTest : public DressupTest {
 protected:
  bool buttonsShown() const {
    return screen->child("btnRandom")->visible && screen->child("btnSnap")->visible;
  }
  bool buttonsHidden() const {
    return !screen->child("btnRandom")->visible && !screen->child("btnSnap")->visible;
  }
};

TEST_F(DressupTutorialTest, TheFirstVisitLeadsFromTheBarToTheFirstDress) {
  showScreen(true);
  EXPECT_EQ(clip("tutorial")->currentFrame(), 1);
  EXPECT_TRUE(buttonsHidden());

  openCategory("doctorDressIcon");
  EXPECT_EQ(clip("tutorial")->currentFrame(), 2);
  EXPECT_TRUE(GamePlay::statics.startDressupTutorial);
  EXPECT_TRUE(buttonsHidden());

  // Picking up a doctor's dress points the hand at Tolly; letting it go elsewhere rests it.
  auto icon = screen->iconOf("docDress1");
  driver.press(centerOf(*icon));
  EXPECT_EQ(clip("hand")->currentFrame(), 5);
  driver.release({250, 120});
  EXPECT_EQ(clip("hand")->currentFrame(), 1);

  dragOntoTolly("docDress2");
  EXPECT_EQ(clip("tutorial")->currentLabel(), "blank");
  EXPECT_EQ(clip("hand")->currentFrame(), 1);
  EXPECT_TRUE(buttonsShown());
}

TEST_F(DressupTutorialTest, CapsMasksAndToolsLeaveTheHintUp) {
  showScreen(true);
  for (const auto& [icon, item] : std::vector<std::pair<std::string, std::string>>{
           {"doccapIcon", "cap1"}, {"mmaskIcon", "mask1"}, {"doctoolsIcon", "tool1"}}) {
    SCOPED_TRACE(item);
    openCategory(icon);
    dragOntoTolly(item);
    EXPECT_EQ(clip("tutorial")->currentFrame(), 2);
    EXPECT_TRUE(buttonsHidden());
    closePanels();
  }
}

TEST_F(DressupTutorialTest, TheHintCoversNeitherBackNorACapJustPutOn) {
  showScreen(true);
  openCategory("doccapIcon");
  dragOntoTolly("cap4");
  ASSERT_EQ(clip("tutorial")->currentFrame(), 2);
  auto boundsOf = [&](const std::string& path) {
    auto obj = screen->child(path);
    EXPECT_TRUE(obj) << path;
    return obj ? obj->getBounds(stage.get()).value_or(rt::Rect{}) : rt::Rect{};
  };
  const rt::Rect hint = boundsOf("tutorial");
  ASSERT_GT(hint.width, 0);
  for (const char* path : {"btnBack", "btnRandom", "tolly.intolly.head.tolly_cap"}) {
    const rt::Rect r = boundsOf(path);
    ASSERT_GT(r.width, 0) << path;
    EXPECT_FALSE(hint.intersects(r)) << "the hint covers " << path;
  }
}

TEST_F(DressupTutorialTest, IsShownOnceEvenWhenNoDressWasPutOn) {
  showScreen(true);
  openCategory("doccapIcon");
  // The next visit, with the flag as the first one left it.
  const bool seen = GamePlay::statics.startDressupTutorial;
  ASSERT_TRUE(seen);
  screen->removeListeners();
  hub->removeChild(screen);
  screen = rt::make<Dressup_GamePlay>();
  screen->init();
  hub->addChildAt(screen, 0);
  driver.wait(kOpening);
  EXPECT_EQ(clip("tutorial")->currentLabel(), "blank");
  EXPECT_TRUE(buttonsShown());
}

TEST_F(DressupTutorialTest, TheBackButtonTakesTheHintDown) {
  showScreen(true);
  driver.tap("btnBack");
  EXPECT_EQ(clip("tutorial")->currentLabel(), "blank");
}

}  // namespace
}  // namespace dressup_testing
