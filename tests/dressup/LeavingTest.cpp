// Leaving the dress-up, and what survives a game killed on it: every change is saved at once;
// the back button leaves through Tolly's thanks, the device's back key at once, both saving.

#include <gtest/gtest.h>

#include "dressup/DressupOnShell.hpp"
#include "heroine/Tolly_Dressup.hpp"

namespace dressup_testing {
namespace {

// The helpers fetch screen() and hub() on each use instead of keeping them, because leaving takes
// the screen away from the hub.
class DressupLeavingTest : public DressupOnShell {
 protected:
  void drag(const std::string& item, const std::string& category) {
    driver.tap(category);
    // Waits up to 20 ticks for the panel to reach its item frame. The loop does not fail by
    // itself, so the icon is checked next.
    for (int i = 0; i < 20 && screen()->clip("panel1")->currentFrame() != 2; ++i) driver.wait(1);
    auto icon = screen()->iconOf(item);
    ASSERT_TRUE(icon) << item;
    auto figure = screen()->tolly()->getBounds(nullptr);
    const auto from = icon->localToGlobal({0, 0});
    driver.press(from);
    driver.move(figure->center());
    driver.release(figure->center());
  }
  void pressOn(const rt::DisplayObject& o) {
    const auto p = o.localToGlobal({0, 0});
    driver.press(p);
    driver.release(p);
  }
  // The waiting room is back: the dress-up screen has gone from the hub.
  bool backOnTheFloor() const {
    auto h = hub();
    // The hub may still hold the screen after taking it off, so a screen whose parent is no longer
    // the hub counts as gone too.
    return h && h->GameState_Lobby == "menu" && (!h->dressUp || h->dressUp->parent() != h.get());
  }
  void waitForTheFloor() {
    for (int i = 0; i < 400 && !backOnTheFloor(); ++i) driver.wait(1);
    ASSERT_TRUE(backOnTheFloor());
  }
};

TEST_F(DressupLeavingTest, AGameKilledAfterAnyChangeRestartsWithIt) {
  enum class Act { PutOn, Random, TakeOff };
  struct Case {
    const char* what;
    Act act;
    const char* category;
    const char* item;
  };
  // All cases share one run, so each change is saved on top of the outfit left by those before it.
  const Case cases[] = {
      {"a doctor's dress", Act::PutOn, "doctorDressIcon", "docDress2"},
      {"a fancy dress", Act::PutOn, "fashionDressIcon", "fancyDress8"},
      {"a cap", Act::PutOn, "doccapIcon", "cap4"},
      {"a mask", Act::PutOn, "mmaskIcon", "mask9"},
      {"a body tool", Act::PutOn, "doctoolsIcon", "tool3"},
      {"a pose tool", Act::PutOn, "doctoolsIcon", "tool7"},
      {"Random", Act::Random, "", ""},
      {"a take-off", Act::TakeOff, "doccapIcon", "cap6"},
  };
  GamePlay::statics.startDressupTutorial = true;
  enterDressup();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.act == Act::Random) {
      driver.tap("btnRandom");
    } else {
      drag(c.item, c.category);
      // The drag has just put the cap on; pressing the icon of a worn item takes it off again.
      if (c.act == Act::TakeOff) pressOn(*screen()->iconOf(c.item));
      // Closes the panels so that the category bar can return for the next case's tap.
      driver.tap("btnPanelClose1");
    }
    driver.wait(8);
    // Must be read before outfitAfterRestart(), which replaces the statics with what the save
    // holds.
    const Outfit worn = currentOutfit();
    ASSERT_EQ(outfitAfterRestart(), worn);
    putOn(worn);  // the run goes on as it was
    // The restart replaced this flag along with the outfit, and putOn() restores only the outfit.
    GamePlay::statics.startDressupTutorial = true;
  }
}

TEST_F(DressupLeavingTest, TheBackButtonLeavesThroughThanksAndSaves) {
  enterDressup();
  drag("cap2", "doccapIcon");
  driver.tap("btnBack");
  EXPECT_EQ(screen()->tolly()->currentLabel(), "thanks");
  EXPECT_TRUE(screen()->endGame);
  for (const char* hidden : {"panel1", "panel2", "iconPanel", "btnSnap", "btnRandom"})
    EXPECT_FALSE(screen()->child(hidden)->visible) << hidden;
  EXPECT_TRUE(screen()->child("btnBack")->visible);
  // Taken while the screen is still leaving, to be compared with the save once the waiting room is
  // back.
  const Outfit worn = currentOutfit();
  waitForTheFloor();
  EXPECT_FALSE(GamePlay::statics.isGamePlayScreen) << "the curtain's close has taken the flag";
  EXPECT_EQ(outfitAfterRestart(), worn);
}

TEST_F(DressupLeavingTest, TheBackKeyInMenuLeavesAtOnceWithoutThanks) {
  enterDressup();
  drag("mask2", "mmaskIcon");
  driver.back();
  // The key may already have removed the screen, and a missing screen counts as showing no thanks.
  EXPECT_NE(screen() ? screen()->tolly()->currentLabel() : "", "thanks");
  // In the dress-up the key goes back to the waiting room and must not quit the game.
  EXPECT_FALSE(stage->application().exitRequested());
  waitForTheFloor();
}

TEST_F(DressupLeavingTest, TheBackKeyClosesTheSavedNoteThenTheSnapshotAndStays) {
  enterDressup();
  auto s = screen();
  // The state of an open saved note is set by hand, without a picture being taken; isWait is off,
  // as it is while the snapshot panel is open.
  s->GameState_Dressup = "cameraImgPopup";
  s->isWait = false;
  // The shell's canBackApp follows the screen's state only after a tick.
  driver.wait(1);
  EXPECT_FALSE(SWCClass::canBackApp) << "the shell leaves the key to the screen";
  driver.back();
  // Each press goes back one step: from cameraImgPopup to cameraPopup, then to menu, with the
  // lobby still in "dressUp".
  EXPECT_EQ(s->GameState_Dressup, "cameraPopup");
  EXPECT_EQ(s->clip("imgSave")->currentLabel(), "blank");
  driver.back();
  EXPECT_EQ(s->GameState_Dressup, "menu");
  EXPECT_TRUE(s->isWait) << "Tolly's idle reactions start again";
  // The idle count has started over; it is read before the next tick can raise it.
  EXPECT_EQ(s->responseTime, 1);
  EXPECT_EQ(hub()->GameState_Lobby, "dressUp");
  driver.wait(1);
  EXPECT_TRUE(SWCClass::canBackApp);
  EXPECT_FALSE(stage->application().exitRequested());
}

}  // namespace
}  // namespace dressup_testing
