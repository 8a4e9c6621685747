// The parents' pages: opened from the settings panel, turned by swipes both ways, closed back
// to the title.

#include <gtest/gtest.h>

#include "menu/MenuTest.hpp"
#include "menu/parents/ParentScreen_ClinovaIAP.hpp"

namespace menu_testing {
namespace {

class ParentsTest : public MenuTest {
 protected:
  void openParents() {
    showSkippedMenu();
    openSettings();
    driver.tap("BtnParent");
    ASSERT_TRUE(menu()->parents);
  }
  std::shared_ptr<ParentScreen_ClinovaIAP> parents() { return menu()->parents; }
  // The frame of the dots clip is the number of the lit page, so it can be compared with page()
  // directly.
  int dots() { return parents()->childAs<rt::Clip>("panel.panelCircle")->currentFrame(); }
  // Goes forward only, one page per swipe. The page asked for must not exceed pageCount(), because
  // the last page does not turn and the loop would not end.
  void toPage(int page) {
    while (parents()->page() < page) swipe(-1);
  }
};

TEST_F(ParentsTest, OpeningStopsTheMusicAndSetsTheState) {
  openParents();
  EXPECT_TRUE(ClinovaIAP::statics.isParentScreen);
  EXPECT_EQ(menu()->GameState_Game, "parentScreen");
  EXPECT_FALSE(recorder().isPlaying(kMusic));
  EXPECT_EQ(parents()->page(), 1);
  EXPECT_EQ(dots(), 1);
  // With three pages or more, page 2 has a neighbour on both sides, which the "Middle" swipe cases
  // rely on.
  EXPECT_GE(parents()->pageCount(), 3);
  EXPECT_EQ(menu()->getChildIndex(parents().get()), menu()->numChildren() - 1);
}

// One swipe from one page. The shift is 0 where the swipe would leave the first or last page,
// otherwise 1 or -1.
struct SwipeCase {
  const char* where;
  int fromPage;  // 0: the last page
  int offsetX;
  int expectedShift;
};

class SwipeTest : public ParentsTest, public testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTest, TurnsOnePageAndStopsAtTheEdges) {
  openParents();
  const int last = parents()->pageCount();
  // The last page's number is known only from an open screen, while the cases are built before any
  // test runs; 0 stands in until here. With three pages, LastRight starts at 3 and must end at 2.
  const int from = GetParam().fromPage == 0 ? last : GetParam().fromPage;
  toPage(from);
  ASSERT_EQ(parents()->page(), from);
  swipe(GetParam().offsetX);
  EXPECT_EQ(parents()->page(), from + GetParam().expectedShift);
  EXPECT_EQ(dots(), parents()->page()) << "the dots show the page's number";
}

// An offset of 1 goes back a page and -1 goes on: from page 2, MiddleRight ends at 1 and
// MiddleLeft at 3. The name function gives each case a readable test name.
INSTANTIATE_TEST_SUITE_P(
    Pages, SwipeTest,
    testing::Values(SwipeCase{"FirstRight", 1, 1, 0}, SwipeCase{"FirstLeft", 1, -1, 1},
                    SwipeCase{"MiddleRight", 2, 1, -1}, SwipeCase{"MiddleLeft", 2, -1, 1},
                    SwipeCase{"LastRight", 0, 1, -1}, SwipeCase{"LastLeft", 0, -1, 0}),
    [](const testing::TestParamInfo<SwipeCase>& i) { return std::string(i.param.where); });

// The first drag runs 300 units to the left, with a move on the way and a slight drift down, and
// goes on a page. The second runs back to the right with no move between press and release, so the
// two end points are enough to turn a page.
TEST_F(ParentsTest, AQuickDragTurnsThePage) {
  openParents();
  driver.press({600, 250});
  driver.move({450, 255});
  driver.release({300, 255});
  EXPECT_EQ(parents()->page(), 2);
  driver.press({300, 250});
  driver.release({600, 250});
  EXPECT_EQ(parents()->page(), 1);
}

TEST_F(ParentsTest, CloseReturnsToTheTitleWithTheMusicFromItsBeginning) {
  showSkippedMenu();
  // openParents() is not used here because the laugh must have sounded before the pages open; only
  // then can a second laugh after closing be told from a first.
  driver.until("welcome.welTolly1.laugh", "frame", "30", 80);
  ASSERT_EQ(plays(kLaugh), 1);
  openSettings();
  driver.tap("BtnParent");
  // Counted with the pages open, so the one further play comes from closing them.
  const int musicPlays = plays(kMusic);
  driver.tap("BtnClose");
  EXPECT_FALSE(menu()->parents);
  EXPECT_FALSE(ClinovaIAP::statics.isParentScreen);
  EXPECT_EQ(menu()->GameState_Game, "menu");
  EXPECT_EQ(plays(kMusic), musicPlays + 1);
  EXPECT_TRUE(recorder().isPlaying(kMusic));
  EXPECT_GT(plays(kClick), 0);
  // The title is back on top of the menu's children, where it can be tapped again.
  EXPECT_EQ(menu()->getChildIndex(welcome().get()), menu()->numChildren() - 1);
  EXPECT_TRUE(welcome()->buttonsOut()) << "the intro is not replayed";
  // Longer than the 80 ticks allowed for the first laugh, so a repeated one would have been heard
  // by now.
  driver.wait(120);
  EXPECT_EQ(plays(kLaugh), 1) << "the laugh is not heard again";
}

TEST_F(ParentsTest, ClosedScreenHearsNoMoreSwipes) {
  openParents();
  // A weak pointer does not keep the screen alive, so expired() shows that nothing else holds it
  // after closing. The swipe between gives a leftover listener the chance to act and lets a tick
  // pass.
  std::weak_ptr<ParentScreen_ClinovaIAP> closed = parents();
  driver.tap("BtnClose");
  swipe(-1);
  EXPECT_TRUE(closed.expired());
  EXPECT_FALSE(stage->hasEventListener(rt::SwipeEvent::SWIPE));
}

TEST_F(ParentsTest, EachOpeningBeginsAtTheFirstPage) {
  openParents();
  swipe(-1);
  driver.tap("BtnClose");
  // Opening the pages leaves the settings panel open, so BtnParent can be tapped again without
  // openSettings(); a second tap on the settings button would close the panel.
  ASSERT_EQ(frameOf("btn_Game.BtnSetting"), 2) << "the same title screen, its panel still open";
  driver.tap("BtnParent");
  EXPECT_EQ(parents()->page(), 1);
}

TEST_F(ParentsTest, LogoOpensTheMakersSite) {
  openParents();
  driver.tap("logo");
  ASSERT_EQ(urls().opened().size(), 1u);
  EXPECT_EQ(urls().opened()[0], "https://www.tollyclinic.example/");
  EXPECT_TRUE(menu()->parents) << "the screen stays up";
}

}  // namespace
}  // namespace menu_testing
