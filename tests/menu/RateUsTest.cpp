// The rate-us screen: Yes opens this game's store entry; No and close hand back to the title.

#include <gtest/gtest.h>

#include "GameURL/GameURL.hpp"
#include "menu/MenuTest.hpp"
#include "menu/rateus/RateUs_ClinovaIAP.hpp"

namespace menu_testing {
namespace {

const std::string ownStoreEntry() {
  // Returned by value, because the catalogue is a temporary that ends with this statement and
  // takes its strings with it.
  return GameURL::GameURL().gamesurls.at("ownStorePage").at("GP");
}

class RateUsTest : public MenuTest {
 protected:
  void openRateUs() {
    showSkippedMenu();
    driver.tap("BtnRate");
    ASSERT_TRUE(menu()->rateus);
  }
};

TEST_F(RateUsTest, OpeningStopsEffectsAndMusic) {
  openRateUs();
  EXPECT_TRUE(ClinovaIAP::statics.isRateScreen);
  EXPECT_EQ(menu()->GameState_Game, "rateus");
  EXPECT_FALSE(recorder().isPlaying(kMusic));
  EXPECT_FALSE(recorder().isPlaying(kSiren));
  // The screen is the last child and so lies over the title, which keeps running beneath.
  EXPECT_EQ(menu()->getChildIndex(menu()->rateus.get()), menu()->numChildren() - 1);
}

TEST_F(RateUsTest, YesOpensTheGamesOwnStorePageAndStaysUp) {
  openRateUs();
  // Leaves out the sounds of skipping and opening, so that the single click below is the one from
  // Yes.
  recorder().clear();
  driver.tap("BtnYes");
  ASSERT_EQ(urls().opened().size(), 1u);
  EXPECT_EQ(urls().opened()[0], ownStoreEntry());
  EXPECT_EQ(plays(kClick), 1);
  EXPECT_TRUE(menu()->rateus);
  EXPECT_EQ(menu()->GameState_Game, "rateus");
}

// A child who answers No stays in the game, as after the close button.
class LeaveRateUsTest : public RateUsTest, public testing::WithParamInterface<const char*> {};

TEST_P(LeaveRateUsTest, ReturnsToTheTitleWithTheMusicFromItsBeginning) {
  openRateUs();
  // Both counts are taken with the screen already up, so each rises by exactly one through the
  // button that closes it.
  const int musicPlays = plays(kMusic);
  const int clicks = plays(kClick);
  driver.tap(GetParam());
  EXPECT_TRUE(urls().opened().empty()) << "no store page opens";
  EXPECT_EQ(plays(kClick), clicks + 1);
  EXPECT_FALSE(menu()->rateus);
  EXPECT_FALSE(ClinovaIAP::statics.isRateScreen);
  EXPECT_EQ(menu()->GameState_Game, "menu");
  EXPECT_EQ(plays(kMusic), musicPlays + 1);
  EXPECT_TRUE(recorder().isPlaying(kMusic));
  EXPECT_TRUE(welcome()->buttonsOut());
}

// Both buttons run through the same checks, so No must behave just like close, without a store
// page.
INSTANTIATE_TEST_SUITE_P(NoAndClose, LeaveRateUsTest, testing::Values("BtnNo", "BtnClose"));

TEST_F(RateUsTest, TitleBeneathTakesNoTaps) {
  openRateUs();
  // Yes leaves the screen up, so the next tap still meets it. Had that tap reached Play, the
  // curtain would have closed within the tick and the hub would be shown instead of the menu.
  driver.tap("BtnYes");
  driver.tapAt({400, 300});  // where Play lies beneath
  EXPECT_EQ(shown(), "ClinovaIAP");
  EXPECT_TRUE(menu()->rateus);
}

TEST_F(MenuTest, RateUsOpenedDuringTheIntroKeepsTheGreetingAndMusicQuiet) {
  showMenu();
  driver.until("welcome.gameName2", "frame", "2", 300);
  // Called directly because the title's buttons have not come in at this point of the intro. It is
  // also early enough: the greeting starts only after the second title text has run to its frame
  // 30.
  menu()->createRateUs();
  // The voice is due at Tolly's frame 13 and the music as she moves on to 14, so by now both have
  // had their moment and the zero counts mean they were held back.
  driver.until("welcome.welTolly2", "frame", "14", 300);  // the greeting has run its course
  EXPECT_EQ(plays(kVoice), 0);
  EXPECT_EQ(plays(kMusic), 0);
  // This sound belongs to frame 30 of the second title text, so it also proves that the intro went
  // on beneath the screen.
  EXPECT_GT(plays(kAppear4), 0) << "the appear sounds play whether or not a side screen is up";
}

}  // namespace
}  // namespace menu_testing
