// What survives a rebuild, and what happens when an address cannot or must not be opened.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "URLHandlerFixture.hpp"
#include "rt/stage.hpp"

namespace {
const GameURL::FixedPages& pages = GameURL::fixedPages;
}  // namespace

// Links and store key are static, so building a second handler must not clear them: the second tap
// opens the same page without another setPortal.
TEST_F(URLHandlerTest, RebuildKeepsTheStoreKeyAndThePreparedPage) {
  start("GP");
  URLHandler::openAPKMoreGames();
  URLHandler handler;  // the hub or the title menu visited again
  EXPECT_EQ(URLHandler::PORTAL, "GP");
  URLHandler::openAPKMoreGames();
  EXPECT_EQ(opener.urls(),
            (std::vector<std::string>{std::string(pages.GPMore), std::string(pages.GPMore)}));
}

TEST_F(URLHandlerTest, RebuiltLinkWaitsForTheNextSetPortal) {
  start("WPC");
  URLHandler::CATEGORY = "pet";
  // The rebuild joins the new CATEGORY into WPCMore, but the page prepared for openAPKMoreGames is
  // the one taken over at the last setPortal. The first tap therefore still opens the default
  // category, and only the second, after setPortal, opens "pet".
  URLHandler handler;
  EXPECT_EQ(URLHandler::WPCMore, categoryPage("pet"));
  EXPECT_EQ(URLHandler::PORTAL, "WPC");
  URLHandler::openAPKMoreGames();
  URLHandler::setPortal("WPC");
  URLHandler::openAPKMoreGames();
  EXPECT_EQ(opener.urls(), (std::vector<std::string>{categoryPage(pages.WPCDefaultCategory),
                                                     categoryPage("pet")}));
}

TEST_F(URLHandlerTest, PlatformRefusalIsReportedAndTheGameGoesOn) {
  struct Case {
    rt::OpenStatus answer;
    LinkStatus reported;
  };
  for (const Case& c : {Case{rt::OpenStatus::Refused, LinkStatus::Refused},
                        Case{rt::OpenStatus::Failed, LinkStatus::Failed}}) {
    URLHandler::reset();
    opener.calls.clear();
    start("GP");
    // One answer for each of the three taps below; the fourth finds the queue empty and gets
    // Opened.
    opener.answers = {c.answer, c.answer, c.answer};
    // Only the first tap is captured. gtest allows one stderr capture at a time, so it has to end
    // before the next case begins.
    testing::internal::CaptureStderr();
    EXPECT_EQ(URLHandler::getGameLink(GameURL::promoGame1), c.reported);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(cell("promoGame1", "GP")),
              std::string::npos)
        << "the refusal names the address on stderr";
    EXPECT_EQ(URLHandler::openAPKMoreGames(), c.reported);
    EXPECT_EQ(URLHandler::openApplePlayBtn(GameURL::promoGame1), c.reported);
    // The next tap works as if nothing had happened.
    EXPECT_EQ(URLHandler::getGameLink(GameURL::promoGame2), LinkStatus::Opened);
    // Four taps, four calls: a refusal here is reported as it is, without the second try that
    // openGooglePlayBtn makes.
    EXPECT_EQ(opener.calls.size(), 4u);
  }
}

TEST_F(URLHandlerTest, OpenerThatThrowsCountsAsAFailure) {
  start("GP");
  opener.throws = true;
  // The exception has to be caught inside getGameLink and turned into a status; if it escaped, the
  // test would fail here.
  EXPECT_EQ(URLHandler::getGameLink(GameURL::ownStorePage), LinkStatus::Failed);
  opener.throws = false;
  EXPECT_EQ(URLHandler::getGameLink(GameURL::ownStorePage), LinkStatus::Opened);
}

TEST_F(URLHandlerTest, PictureAuthorAddressIsTrimmedAndOpenedInANewWindow) {
  const std::string page = "https://www.facebook.com/tollyplaygames";
  URLHandler handler;
  // One character is cut from the front and two from the end, here the opening quote and the
  // closing quote with its semicolon.
  EXPECT_EQ(handler.openPictureAuthorURL("\"" + page + "\";"), LinkStatus::Opened);
  // Fatal, because the next lines index the first call.
  ASSERT_EQ(opener.calls.size(), 1u);
  EXPECT_EQ(opener.calls[0].url, page);
  EXPECT_TRUE(opener.calls[0].newWindow);
}

TEST_F(URLHandlerTest, AddressOutsideTheAllowedListNeverReachesTheOpener) {
  struct Case {
    std::string text;
    LinkStatus status;
  };
  // The bracketed texts lose "[" in front and "]" with the newline at the end, so the check sees
  // the bare address. "ab" is shorter than the three characters cut, which leaves no address.
  const Case cases[] = {
      {"[https://evil.example/page]\n", LinkStatus::NotAllowed},
      {"[https://www.facebook.com@evil.example/]\n", LinkStatus::NotAllowed},
      {"[javascript:alert(1)]\n", LinkStatus::NotAllowed},
      {"[file:///etc/passwd]\n", LinkStatus::NotAllowed},
      {"[https://www.facebook.com/a b]\n", LinkStatus::NotAllowed},
      {"https://www.facebook.com/x",
       LinkStatus::NotAllowed},  // trimmed to "ttps://www.facebook.com"
      {"ab", LinkStatus::NoAddress},
      {"", LinkStatus::NoAddress},
  };
  // No store is chosen, yet the results are not NotReady: this operation does not depend on
  // setPortal.
  URLHandler handler;
  for (const Case& c : cases) EXPECT_EQ(handler.openPictureAuthorURL(c.text), c.status) << c.text;
  EXPECT_TRUE(opener.calls.empty());
}

TEST_F(URLHandlerTest, JoinedCategoryPageIsCheckedToo) {
  // Has to be set before start, because building the handler joins the category into the page that
  // setPortal then takes over.
  URLHandler::CATEGORY = "pet games";  // a space can never pass
  start("WPC");
  EXPECT_EQ(URLHandler::openAPKMoreGames(), LinkStatus::NotAllowed);
  EXPECT_TRUE(opener.calls.empty());
}

TEST_F(URLHandlerTest, NothingOpensBeforeAStoreIsChosen) {
  // Asked twice, before any handler exists and again once one is built: building alone is not
  // enough, since the store key is still unset.
  EXPECT_EQ(URLHandler::getGameLink(GameURL::ownStorePage), LinkStatus::NotReady);
  URLHandler handler;
  EXPECT_EQ(URLHandler::getGameLink(GameURL::promoGame2), LinkStatus::NotReady);
  EXPECT_EQ(URLHandler::openAPKMoreGames(), LinkStatus::NotReady);
  EXPECT_EQ(URLHandler::openPlayMoreGames("pet"), LinkStatus::NotReady);
  EXPECT_EQ(URLHandler::openSiteURL(), LinkStatus::NotReady);
  EXPECT_EQ(URLHandler::openAddMoreGames(), LinkStatus::NotReady);
  EXPECT_EQ(URLHandler::openMainSiteURL(), LinkStatus::NotReady);
  EXPECT_EQ(URLHandler::openFBURL(), LinkStatus::NotReady);
  EXPECT_TRUE(opener.calls.empty());
}

TEST_F(URLHandlerTest, WithoutStageOrOpenerNothingOpens) {
  // With no opener set the handler turns to the current stage, and this test has none, so the tap
  // ends in NoOpener.
  URLHandler::setOpener(nullptr);
  start("GP");
  EXPECT_EQ(URLHandler::openAPKMoreGames(), LinkStatus::NoOpener);
}

TEST_F(URLHandlerTest, UsesTheCurrentStagesOpenerWhenNoneIsSet) {
  URLHandler::setOpener(nullptr);
  rt::Services services;
  auto stageOpener = std::make_unique<FakeUrlOpener>();
  // Taken before the move. Ownership passes to the services and then the stage, but the object
  // stays where it is, so the reference holds while the stage lives.
  const FakeUrlOpener& seen = *stageOpener;
  services.urls = std::move(stageOpener);
  rt::Stage stage(std::move(services));
  start("GP");
  EXPECT_EQ(URLHandler::openAPKMoreGames(), LinkStatus::Opened);
  EXPECT_EQ(seen.urls(), std::vector<std::string>{std::string(pages.GPMore)});
}
