// Which page each operation opens, by store key.
#include <string>
#include <vector>

#include "URLHandlerFixture.hpp"

namespace {
// Gives the tests a short name for the shared pages without copying them.
const GameURL::FixedPages& pages = GameURL::fixedPages;
const std::string storesOnlyEntry = "bunnyBath";  // an entry without web-portal cells
}  // namespace

TEST_F(URLHandlerTest, GetGameLinkOpensTheEntryPageOrTheMoreGamesPage) {
  struct Case {
    std::string store, key, expected;
  };
  // The more-games page of WPC is not a fixed address: it is WPCAddress, a slash, the category and
  // "-games".
  const std::string wpcMore = categoryPage(pages.WPCDefaultCategory);
  const std::vector<Case> cases = {
      // Under "GP" every key the title menu passes has its own page.
      {"GP", "ownStorePage", cell("ownStorePage", "GP")},
      {"GP", "promoGame1", cell("promoGame1", "GP")},
      {"GP", "promoGame2", cell("promoGame2", "GP")},
      {"GP", "promoGame3", cell("promoGame3", "GP")},
      {"GP", "promoGame4", cell("promoGame4", "GP")},
      {"GP", "promoGame5", cell("promoGame5", "GP")},
      // Empty cells fall back to that store's page of the maker's games.
      {"APPS", "ownStorePage", std::string(pages.APPSMore)},
      {"APPS", "promoGame2", std::string(pages.APPSMore)},
      {"APPS", "promoGame5", std::string(pages.APPSMore)},
      {"APPS", "promoGame3", cell("promoGame3", "APPS")},
      {"AZS", "ownStorePage", std::string(pages.AZSMore)},
      {"AZS", "promoGame2", std::string(pages.AZSMore)},
      {"AZS", "promoGame5", std::string(pages.AZSMore)},
      {"AZS", "promoGame1", cell("promoGame1", "AZS")},
      {"WPA", "promoGame2", std::string(pages.WPAMore)},
      {"WPA", "promoGame3", std::string(pages.WPAMore)},
      {"WPA", "ownStorePage", cell("ownStorePage", "WPA")},
      {"WPC", "promoGame2", wpcMore},
      {"WPC", "promoGame3", wpcMore},
      {"WPC", "promoGame4", cell("promoGame4", "WPC")},
      // No cell at all is treated like an empty one.
      {"WPA", storesOnlyEntry, std::string(pages.WPAMore)},
      {"WPC", storesOnlyEntry, wpcMore},
      {"GP", storesOnlyEntry, cell(storesOnlyEntry, "GP")},
      // An unknown key, or one that differs only in case, falls back too.
      {"GP", "noSuchGame", std::string(pages.GPMore)},
      {"AZS", "noSuchGame", std::string(pages.AZSMore)},
      {"GP", "ownstorepage", std::string(pages.GPMore)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.store + " " + c.key);
    // The handler's state is static and the opener lasts for the whole test, so both are cleared
    // for each case. reset has to come before start, which chooses the store again. It leaves the
    // opener from SetUp in place, or nothing would be recorded below.
    URLHandler::reset();
    opener.calls.clear();
    start(c.store);
    EXPECT_EQ(URLHandler::getGameLink(c.key), LinkStatus::Opened);
    // Comparing the whole list also proves that one tap makes one call, with no attempt at the
    // empty cell before the fallback.
    EXPECT_EQ(opener.urls(), std::vector<std::string>{c.expected});
  }
}

TEST_F(URLHandlerTest, OwnStorePageIsThisGamesGooglePlayPage) {
  start("GP");
  URLHandler::getGameLink(GameURL::ownStorePage);
  // Written out in full on purpose: the other expectations are read from the same catalogue as the
  // handler's links, so they would follow a wrong package id without failing.
  EXPECT_EQ(opener.urls(),
            std::vector<std::string>{
                "https://play.google.com/store/apps/details?id=com.tollyclinic.animalclinic"});
  EXPECT_FALSE(opener.calls.at(0).newWindow);
}

// setPortal replaces only the links that the new store has. GP brings its own more-games page,
// while the add-games and social pages set by WPA remain. The fields are checked first, then the
// opened pages, which are recorded in call order.
TEST_F(URLHandlerTest, GooglePlayAfterFirstPortalKeepsThePortalsOtherLinks) {
  URLHandler handler;
  URLHandler::setPortal("WPA");
  URLHandler::setPortal("GP");
  EXPECT_EQ(URLHandler::PORTAL, "GP");
  EXPECT_EQ(URLHandler::playmoregamesURL, pages.GPMore);
  EXPECT_EQ(URLHandler::mainsiteURL, pages.WPCLogo);
  EXPECT_EQ(URLHandler::addgamesURL, pages.WPAAddGames);
  EXPECT_EQ(URLHandler::FBURL, pages.WPAFBLogo);

  URLHandler::openAPKMoreGames();
  URLHandler::openMainSiteURL();
  URLHandler::openAddMoreGames();
  URLHandler::openFBURL();
  URLHandler::openSiteURL();
  EXPECT_EQ(opener.urls(),
            (std::vector<std::string>{std::string(pages.GPMore), std::string(pages.WPCLogo),
                                      std::string(pages.WPAAddGames), std::string(pages.WPAFBLogo),
                                      std::string(pages.siteURL)}));
}

TEST_F(URLHandlerTest, UnknownStoreKeyChangesNoLink) {
  start("AZS");
  URLHandler::setPortal("gp");  // not a store key: keys match exactly
  // The key is stored even though no link follows it, so PORTAL and the prepared links now
  // disagree.
  EXPECT_EQ(URLHandler::PORTAL, "gp");
  EXPECT_EQ(URLHandler::playmoregamesURL, pages.AZSMore);
  EXPECT_EQ(URLHandler::mainsiteURL, pages.WPCLogo);

  // Every lookup now finds no cell and opens the more-games page of the last store key set.
  EXPECT_EQ(URLHandler::getGameLink(GameURL::promoGame1), LinkStatus::Opened);
  EXPECT_EQ(URLHandler::openAPKMoreGames(), LinkStatus::Opened);
  EXPECT_EQ(opener.urls(),
            (std::vector<std::string>{std::string(pages.AZSMore), std::string(pages.AZSMore)}));
}

// With GP as the first store these two links are still empty, unlike in the test above where WPA
// had filled them. An empty link reports NoAddress without calling the opener.
TEST_F(URLHandlerTest, StoreKeysSetNoAddGamesOrSocialPageOfTheirOwn) {
  start("GP");
  EXPECT_EQ(URLHandler::openAddMoreGames(), LinkStatus::NoAddress);
  EXPECT_EQ(URLHandler::openFBURL(), LinkStatus::NoAddress);
  EXPECT_TRUE(opener.calls.empty());
}

TEST_F(URLHandlerTest, MainSiteStartsAsTheFirstPortalsHome) {
  URLHandler handler;
  // Some key has to be set before anything opens. This one matches no store, so the main site
  // keeps the value it got when the handler was built.
  URLHandler::setPortal("not a store");
  URLHandler::openMainSiteURL();
  EXPECT_EQ(opener.urls(), std::vector<std::string>{std::string(pages.WPALogo)});
}

// Walks every pair of store and category. WPA has two pages, one for "vezu-tolly" and one for the
// rest; WPC builds a page from the category except for "vezu-tolly"; the app stores open the same
// main site whatever the category.
TEST_F(URLHandlerTest, OpenPlayMoreGamesByStoreAndCategory) {
  for (std::string_view store : GameURL::storeKeys) {
    for (std::string_view category : URLHandler::categoryKeys) {
      std::string expected;
      if (store == "WPA")
        expected = category == "vezu-tolly" ? pages.WPAMore : pages.WPALogo;
      else if (store == "WPC")
        expected = category == "vezu-tolly" ? std::string(pages.WPCLogo) : categoryPage(category);
      else
        expected = pages.WPCLogo;
      SCOPED_TRACE(std::string(store) + " " + std::string(category));
      URLHandler::reset();
      opener.calls.clear();
      start(store);
      EXPECT_EQ(URLHandler::openPlayMoreGames(category), LinkStatus::Opened);
      EXPECT_EQ(opener.urls(), std::vector<std::string>{expected});
    }
  }
}

// Category keys match exactly, so an unlisted word is not joined into an address but leads to the
// main site, which start("WPC") has set to WPCLogo.
TEST_F(URLHandlerTest, OpenPlayMoreGamesWithUnknownCategoryOpensTheMainSite) {
  start("WPC");
  URLHandler::openPlayMoreGames("Doctor");
  EXPECT_EQ(opener.urls(), std::vector<std::string>{std::string(pages.WPCLogo)});
}

TEST_F(URLHandlerTest, OpenApplePlayBtn) {
  start("GP");
  // The Apple cell is used although the store is GP. An empty cell and an unknown key both lead to
  // the Apple more-games page.
  URLHandler::openApplePlayBtn(GameURL::ownStorePage);  // empty cell
  URLHandler::openApplePlayBtn(GameURL::promoGame1);
  URLHandler::openApplePlayBtn("noSuchGame");
  EXPECT_EQ(opener.urls(),
            (std::vector<std::string>{std::string(pages.APPSMore), cell("promoGame1", "APPS"),
                                      std::string(pages.APPSMore)}));
}

TEST_F(URLHandlerTest, OpenGooglePlayBtnFallsBackToTheDevelopersPage) {
  start("WPA");  // the Google Play cell is used whatever the store key
  EXPECT_EQ(URLHandler::openGooglePlayBtn(GameURL::promoGame2), LinkStatus::Opened);
  EXPECT_EQ(URLHandler::openGooglePlayBtn("noSuchGame"), LinkStatus::Opened);
  // Queued only now, so the first two taps got the default answer Opened. The single Refused goes
  // to the game's page; the queue is then empty, so the second try on the developer's page
  // succeeds and its status is returned.
  opener.answers = {rt::OpenStatus::Refused};
  EXPECT_EQ(URLHandler::openGooglePlayBtn(GameURL::promoGame3), LinkStatus::Opened);
  // Three taps make four calls, as the last one tries two pages.
  EXPECT_EQ(opener.urls(),
            (std::vector<std::string>{cell("promoGame2", "GP"), std::string(pages.GPMore),
                                      cell("promoGame3", "GP"), std::string(pages.GPMore)}));
}
