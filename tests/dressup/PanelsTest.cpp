// The category bar and the two item panels: a category opens both panels on its ten items,
// the close buttons bring the bar back once both panels have left, and a reopened category
// shows what is worn selected and checked.

#include <gtest/gtest.h>

#include "dressup/DressupItems.hpp"
#include "dressup/DressupTest.hpp"
#include "heroine/Tolly_Dressup.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

namespace dressup_testing {
namespace {

// Each test works on one live screen and judges it by the labels and frames its clips stand on.
// What Tolly wears has to be set with putOn before showScreen, and the panels have to be closed
// again before another category is opened.
class DressupPanelsTest : public DressupTest {};

TEST_F(DressupPanelsTest, EachCategoryShowsItsTenItemsFiveASide) {
  showScreen();
  for (const auto& category : dressup::CATEGORIES) {
    SCOPED_TRACE(category.icon);
    openCategory(std::string(category.icon));
    EXPECT_EQ(clip("panel1.inpanel")->currentLabel(), category.icon);
    EXPECT_EQ(clip("panel2.inpanel")->currentLabel(), category.icon);
    const auto items = dressup::itemsOf(category);
    for (int i = 0; i < 10; ++i) {
      // The first five items belong to panel1 and the rest to panel2, so index 4 is the last on
      // one side and index 5 the first on the other.
      const char* side = i < 5 ? "panel1.inpanel" : "panel2.inpanel";
      auto icon = clip(std::string(side) + "." + items[i]);
      ASSERT_TRUE(icon) << items[i];
      // A plain tool icon rests on frame 1. The other icons have a frame labelled with the item's
      // own name, so the expected number is looked up from that label.
      EXPECT_EQ(icon->currentFrame(), items[i].starts_with("tool") ? 1 : icon->frameOf(items[i]));
      EXPECT_TRUE(clip(std::string(side) + "." + items[i] + "Chk")) << items[i];
    }
    closePanels();
  }
}

TEST_F(DressupPanelsTest, EitherCloseButtonClosesBothAndTheBarReturnsOnlyAfterBoth) {
  showScreen();
  for (const char* close : {"btnPanelClose1", "btnPanelClose2"}) {
    SCOPED_TRACE(close);
    openCategory("doccapIcon");
    driver.tap(close);
    // Either button sends both inner panels back to frame 1, whichever side it sits on, while the
    // outer panels may still be on their way out.
    EXPECT_EQ(clip("panel1.inpanel")->currentFrame(), 1);
    EXPECT_EQ(clip("panel2.inpanel")->currentFrame(), 1);
    bool barBackEarly = false;
    // Polls for at most ten ticks, until panel1 is blank. The flag goes up if the bar plays while
    // panel2 is already blank and panel1 is not, which would mean that one panel's exit was enough
    // to start it.
    for (int i = 0; i < 10 && labelOf("panel1") != "blank"; ++i) {
      if (clip("iconPanel")->isPlaying() && labelOf("panel2") == "blank" &&
          labelOf("panel1") != "blank")
        barBackEarly = true;
      driver.wait(1);
    }
    EXPECT_FALSE(barBackEarly);
    waitFor([this] { return labelOf("iconPanel") == "end"; }, "the bar is back", 10);
  }
}

TEST_F(DressupPanelsTest, ACategoryPressedWhileTheBarComesInOpensNothing) {
  hub->GameState_Lobby = "dressUp";
  // A true flag means the tutorial has already been shown, so it does not come up in this test. It
  // has to be set before init runs.
  GamePlay::statics.startDressupTutorial = true;
  screen = rt::make<Dressup_GamePlay>();
  screen->init();
  hub->addChildAt(screen, 0);
  ASSERT_EQ(clip("iconPanel")->currentFrame(), 2) << "the bar is coming in until the next tick";
  // Called directly on the screen, with no wait after the frame check above, so the bar is still
  // coming in when the press arrives.
  screen->clickActivity("doccapIcon");
  // The press is still recorded in selectedTool although no panel opens for it, so selectedTool
  // alone does not prove that a category is open.
  EXPECT_EQ(screen->selectedTool, "doccapIcon");
  driver.wait(5);
  EXPECT_EQ(labelOf("iconPanel"), "end");
  EXPECT_EQ(clip("panel1")->currentFrame(), 1);
}

TEST_F(DressupPanelsTest, AReopenedCategoryShowsTheWornItemSelectedAndTheOthersPlain) {
  putOn(wearing("fancyDress3", "null", "null", "tool8"));
  showScreen();
  for (const auto& [icon, worn] : std::vector<std::pair<std::string, std::string>>{
           {"fashionDressIcon", "fancyDress3"}, {"doctoolsIcon", "tool8"}}) {
    openCategory(icon);
    for (const auto& item : dressup::itemsOf(*dressup::categoryOfIcon(icon))) {
      const bool isWorn = item == worn;
      EXPECT_EQ(screen->markOf(item)->currentLabel(), isWorn ? "check" : "blank") << item;
      // Worn tools are told by frame, 2 for worn and 1 for plain. Other items are told by label,
      // where a worn one gets a leading B, as in BfancyDress3.
      if (item.starts_with("tool"))
        EXPECT_EQ(screen->iconOf(item)->currentFrame(), isWorn ? 2 : 1) << item;
      else
        EXPECT_EQ(screen->iconOf(item)->currentLabel(), isWorn ? "B" + item : item) << item;
    }
    closePanels();
  }
}

TEST_F(DressupPanelsTest, EntryPoseFollowsTheToolHeld) {
  struct Case {
    const char* tool;
    const char* pose;
    bool asks;
  };
  // Only tools 6 to 9 bring their own pose on entry. Tools 4 and 10 start with "talk" like an
  // empty hand, and the asking line plays only together with that pose.
  const Case cases[] = {{"null", "talk", true},    {"tool1", "talk", true},
                        {"tool4", "talk", true},   {"tool6", "tool6", false},
                        {"tool7", "tool7", false}, {"tool8", "tool8", false},
                        {"tool9", "tool9", false}, {"tool10", "talk", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    putOn(wearing("null", "null", "null", c.tool));
    // Cleared before the screen is shown, because the line under test plays during showScreen and
    // plays from the previous case must not be counted.
    recorder().clear();
    showScreen();
    EXPECT_EQ(screen->tolly()->currentLabel(), c.pose);
    EXPECT_EQ(recorder().playsOf(assetOf(SoundController_GamePlay::SOUND_HELPDRESSUP)).size(),
              c.asks ? 1u : 0u);
  }
}

}  // namespace
}  // namespace dressup_testing
