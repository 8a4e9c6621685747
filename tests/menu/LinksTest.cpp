// The title's link buttons: more games, the social page.

#include <gtest/gtest.h>

#include "GameURL/GameURL.hpp"
#include "menu/MenuTest.hpp"
#include "menu/common/MakerPages.hpp"

namespace menu_testing {
namespace {

TEST_F(MenuTest, MoreGamesButtonOpensTheFifthPromotedGame) {
  showSkippedMenu();
  recorder().clear();
  // The button lies on the title itself, so the settings panel needn't be opened first, unlike for
  // the social page.
  driver.tap("btnMoreGames");
  ASSERT_EQ(urls().opened().size(), 1u);
  // The catalogue is a temporary; the reference from at() stays good because the comparison ends
  // within the same statement.
  EXPECT_EQ(urls().opened()[0], GameURL::GameURL().gamesurls.at("promoGame5").at("GP"));
  EXPECT_EQ(plays(kClick), 0) << "for the title screen it is any other name";
}

TEST_F(MenuTest, FacebookButtonOpensTheSocialPageWithAClick) {
  showSkippedMenu();
  openSettings();
  recorder().clear();
  driver.tap("BtnFacebook");
  ASSERT_EQ(urls().opened().size(), 1u);
  EXPECT_EQ(urls().opened()[0], std::string(kMakerSocialPage));
  EXPECT_EQ(plays(kClick), 1);
}

TEST_F(MenuTest, RefusedSocialPageIsReportedAndTheGameGoesOn) {
  showSkippedMenu();
  openSettings();
  // Set just before the tap, since it applies to the next page that is opened.
  urls().setNextStatus(rt::OpenStatus::Refused);
  // Capture has to begin before the tap, as the report is written to stderr during it. Reading the
  // captured text also ends the capture, and the text must name the address that was refused.
  testing::internal::CaptureStderr();
  driver.tap("BtnFacebook");
  EXPECT_NE(testing::internal::GetCapturedStderr().find(std::string(kMakerSocialPage)),
            std::string::npos);
  EXPECT_EQ(shown(), "ClinovaIAP");
  EXPECT_TRUE(stage->errors().empty());
}

// Here only the outcome counts: the menu is still the loaded module and the stage has recorded no
// error.
TEST_F(MenuTest, RefusedPageLeavesTheGameRunning) {
  showSkippedMenu();
  urls().setNextStatus(rt::OpenStatus::Refused);
  driver.tap("btnMoreGames");
  EXPECT_EQ(shown(), "ClinovaIAP");
  EXPECT_TRUE(stage->errors().empty());
}

}  // namespace
}  // namespace menu_testing
