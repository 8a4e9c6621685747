// Coming home from the clinic: the title at rest under the more-games panel, silent, until the
// panel closes; by the back key the shell's unpause takes the panel down at once.

#include <gtest/gtest.h>

#include <map>

#include "GameURL/GameURL.hpp"
#include "menu/MenuTest.hpp"
#include "menu/moregames/PauseScreen_ClinovaIAP.hpp"
#include "menu/moregames/PromoImages.hpp"
#include "rt/renderer.hpp"

namespace menu_testing {
namespace {

using Kind = rt::SoundLogEntry::Kind;

class ComingHomeTest : public MenuTest {
 protected:
  // Valid only while the hub is shown: the cast to a reference throws std::bad_cast for any other
  // module, and after home() the loaded object is the menu.
  HubStandIn& hub() { return dynamic_cast<HubStandIn&>(*shell->loadedObject); }
  void homeByButton() {
    showHub();
    // Drops what the first visit to the title logged, so that sounds counted after this belong to
    // the coming home.
    recorder().clear();
    hub().home();
    ASSERT_EQ(shown(), "ClinovaIAP");
  }
};

TEST_F(ComingHomeTest, HomeButtonShowsThePanelOverAPictureOfTheTitle) {
  homeByButton();
  auto m = menu();
  EXPECT_TRUE(m->pauseScreenShown());
  // Children are drawn in index order, so the last index means the panel covers everything else in
  // the menu.
  EXPECT_EQ(m->getChildIndex(m->pauseScreen.get()), m->numChildren() - 1);
  EXPECT_EQ(m->GameState_Game, "pause");
  EXPECT_TRUE(ClinovaIAP::statics.Paused);
  EXPECT_FALSE(SWCClass::isHome) << "the panel takes the coming-home flag";
  ASSERT_TRUE(m->pausedBmp);
  EXPECT_EQ(m->pauseScreen->getChildIndex(m->pausedBmp.get()), 0)
      << "beneath the panel's own content";
  ASSERT_TRUE(m->pausedBmp->data);
  EXPECT_EQ(m->pausedBmp->data->width, 800);
  EXPECT_EQ(m->pausedBmp->data->height, 480);
  // Shifting by 24 leaves the alpha byte of the ARGB pixel: 0xFFBFE6FF becomes 0xFF.
  EXPECT_EQ(m->pausedBmp->data->at(0, 0) >> 24, 0xFFu) << "opaque";
  // The title beneath is at rest: the intro skipped, the music running silently.
  EXPECT_TRUE(welcome()->buttonsOut());
  EXPECT_FALSE(welcome()->child("btn_Skip")->visible);
  EXPECT_TRUE(recorder().isPlaying(kMusic));
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0);
  // Searching backwards from position 0 can only match at the start, so this is a prefix test:
  // "img3" gives 0, a label without the prefix gives npos. The number is left open because the
  // image is drawn at random.
  EXPECT_EQ(m->pauseScreen->currentLabel().rfind("img", 0), 0u);
}

TEST_F(ComingHomeTest, PictureShowsTheTitleAsItWas) {
  // Must come before the title is shown again, because the picture already exists when
  // homeByButton() returns.
  rt::installDrawing(*stage);
  homeByButton();
  const auto& picture = *menu()->pausedBmp->data;
  EXPECT_EQ(picture.at(560, 220), 0xFFBFE6FFu) << "the title's sky";
  EXPECT_EQ(picture.at(400, 300) >> 24, 0xFFu);
}

TEST_F(ComingHomeTest, AmbulanceParksWithoutItsSirenUnderThePanel) {
  homeByButton();
  // On the way to frame 17 the ambulance passes the frame where its siren starts. The same drive
  // gives one siren when no panel is up, so a count of zero below means it was held back, not that
  // it was never due.
  driver.until("welcome.ambulance", "frame", "17", 60);
  driver.wait(10);
  EXPECT_FALSE(clip("ambulance")->isPlaying());
  EXPECT_EQ(plays(kSiren), 0);
}

TEST_F(ComingHomeTest, ClosingThePanelBringsTheVolumesAndTheMenuStateBack) {
  homeByButton();
  // With the log emptied while the panel is up, the last music volume can only be one that the
  // closing wrote.
  recorder().clear();
  driver.tap("btnMGClose");
  auto m = menu();
  EXPECT_FALSE(m->pauseScreenShown());
  EXPECT_FALSE(m->pausedBmp);
  EXPECT_FALSE(ClinovaIAP::statics.Paused);
  EXPECT_EQ(m->GameState_Game, "menu");
  // The music's level is a product, 0.8 * 0.3 = 0.24, while the controller's own transform goes
  // back to the plain 0.8. The two are checked apart because the next test has one return without
  // the other.
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0.8 * 0.3);
  EXPECT_DOUBLE_EQ(ClinovaIAP::statics.soundController->_soundTransform.volume, 0.8);
  EXPECT_GE(plays(kClick), 1);
}

TEST_F(ComingHomeTest, ClosingThePanelKeepsASwitchThatIsOffSilent) {
  // Set before the menu is first shown, so it holds through both visits to the title. Closing the
  // panel then restores the controller's 0.8 but must leave the music at 0.
  SWCClass::musicOffMain = true;
  homeByButton();
  driver.tap("btnMGClose");
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0);
  EXPECT_DOUBLE_EQ(ClinovaIAP::statics.soundController->_soundTransform.volume, 0.8);
}

TEST_F(ComingHomeTest, BackKeyClosesThePanel) {
  homeByButton();
  driver.back();
  EXPECT_FALSE(menu()->pauseScreenShown());
  EXPECT_EQ(menu()->GameState_Game, "menu");
  EXPECT_FALSE(ClinovaIAP::statics.Paused);
  EXPECT_FALSE(stage->application().exitRequested());
}

TEST_F(ComingHomeTest, HomeByTheHubsBackKeyShowsTheTitleWithoutThePanel) {
  showHub();
  recorder().clear();
  driver.back();  // the hub goes home; the shell's unpause reaches the new menu
  ASSERT_EQ(shown(), "ClinovaIAP");
  auto m = menu();
  EXPECT_FALSE(m->pauseScreenShown());
  EXPECT_FALSE(ClinovaIAP::statics.Paused);
  EXPECT_EQ(m->GameState_Game, "menu");
  EXPECT_TRUE(welcome()->buttonsOut());
  EXPECT_EQ(plays(kClick), 1) << "the panel goes down with its click";
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0.8 * 0.3);
  // Not paused: the siren sounds as the ambulance drives in.
  driver.until("welcome.ambulance", "frame", "17", 60);
  // Just one, from the ambulance's frame 8: it parks at 17 and so doesn't reach the later siren
  // frames, 63 and 72.
  EXPECT_EQ(plays(kSiren), 1);
}

TEST_F(ComingHomeTest, ImageClickOpensItsGameAndLeavesThePanelUp) {
  homeByButton();
  auto m = menu();
  // Which image is up depends on the draw, so the expected address is looked up through the
  // image's own key. A key absent from the catalogue makes at() throw, which fails the test.
  auto image = m->pauseScreen->childAs<PromoImage_ClinovaIAP>("gameImage");
  ASSERT_TRUE(image);
  driver.tap("gameImage");
  ASSERT_EQ(urls().opened().size(), 1u);
  const GameURL::GameURL catalogue;
  EXPECT_EQ(urls().opened()[0],
            catalogue.gamesurls.at(std::string(image->catalogueKey())).at("GP"));
  EXPECT_TRUE(m->pauseScreenShown());
}

TEST_F(ComingHomeTest, PanelTakesPressesNotClicks) {
  homeByButton();
  // No release is sent. A full tap would also pass if the button listened for clicks, so it could
  // not show the difference.
  driver.press(driver.centerOf("btnMGClose"));  // the press alone closes it
  EXPECT_FALSE(menu()->pauseScreenShown());
}

TEST_F(MenuTest, EachOfTheFourImagesComesUpAQuarterOfTheTime) {
  auto panel = rt::make<PauseScreen_ClinovaIAP>();
  // A fixed seed makes the 4000 draws the same on every run, so the tolerance below can't be
  // missed by chance.
  stage->services().random.reseed(7);
  std::map<std::string, int> seen;
  constexpr int kRounds = 4000;
  for (int i = 0; i < kRounds; ++i) {
    // Puts the panel back on its first frame, so that each draw starts from the same place and not
    // from the image drawn before.
    panel->gotoAndStop(1);
    panel->callMoreGameImg();
    ++seen[panel->currentLabel()];
  }
  // Checked before the loop because operator[] on the map would add a missing label with a count
  // of 0.
  ASSERT_EQ(seen.size(), 4u);
  for (const char* label : {"img1", "img2", "img3", "img4"}) {
    SCOPED_TRACE(label);
    // The expected count is 4000 / 4 = 1000 and the tolerance 4000 / 20 = 200, so 800 to 1200
    // passes.
    EXPECT_NEAR(seen[label], kRounds / 4, kRounds / 20);
  }
}

TEST_F(MenuTest, ImagesOpenTheirOwnCatalogueKeys) {
  EXPECT_EQ(rt::make<gameiamge1_23>()->catalogueKey(), "promoGame1");
  EXPECT_EQ(rt::make<gameiamge2_28>()->catalogueKey(), "promoGame2");
  EXPECT_EQ(rt::make<gameiamge3_29>()->catalogueKey(), "promoGame3");
  EXPECT_EQ(rt::make<gameiamge4_30>()->catalogueKey(), "promoGame4");
}

}  // namespace
}  // namespace menu_testing
