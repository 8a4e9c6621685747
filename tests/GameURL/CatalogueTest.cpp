/*
 * Checks the link table that a GameURL object builds: how many entries it has, which shapes they
 * take, and whether each store's cell holds a link, an empty text or is absent. Other tests tie
 * the links to their store's address prefix and to isAllowedLink. The counts are exact, so adding,
 * removing or blanking a link means changing the numbers here too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "GameURL/AllowedLink.hpp"
#include "GameURL/GameURL.hpp"

namespace {

// An absent cell and an empty one are counted apart, although the lookups in the handler's tests
// treat them alike.
struct CellCounts {
  int link = 0;
  int empty = 0;
  int missing = 0;
};

CellCounts countCells(const GameURL::Table& table, std::string_view store) {
  CellCounts n;
  for (const auto& [key, entry] : table) {
    const auto cell = entry.find(store);
    if (cell == entry.end())
      ++n.missing;
    else if (cell->second.empty())
      ++n.empty;
    else
      ++n.link;
  }
  return n;
}

}  // namespace

TEST(GameURLCatalogue, HoldsEveryEntryAndCellOfItsLayout) {
  const GameURL::GameURL catalogue;
  EXPECT_EQ(catalogue.gamesurls.size(), 175u);
  struct Expected {
    std::string_view store;
    int link, empty, missing;
  };
  // Each row adds up to the 175 entries, for instance 165 + 2 + 8 for WPA and 143 + 32 + 0 for GP.
  for (const Expected& e :
       {Expected{"WPA", 165, 2, 8}, Expected{"WPC", 122, 45, 8}, Expected{"GP", 143, 32, 0},
        Expected{"APPS", 107, 68, 0}, Expected{"AZS", 99, 76, 0}}) {
    SCOPED_TRACE(e.store);
    const CellCounts n = countCells(catalogue.gamesurls, e.store);
    EXPECT_EQ(n.link, e.link);
    EXPECT_EQ(n.empty, e.empty);
    EXPECT_EQ(n.missing, e.missing);
  }
}

TEST(GameURLCatalogue, EntryShapes) {
  const GameURL::GameURL catalogue;
  int fiveCells = 0, storesOnly = 0, linkEverywhere = 0;
  for (const auto& [key, entry] : catalogue.gamesurls) {
    SCOPED_TRACE(key);
    // Starting from the size test keeps an entry with three cells, all linked, out of
    // linkEverywhere.
    bool anyLink = false, allLinks = entry.size() == 5;
    for (const auto& [store, link] : entry) {
      anyLink = anyLink || !link.empty();
      allLinks = allLinks && !link.empty();
    }
    EXPECT_TRUE(anyLink) << "an entry without a single page";
    if (entry.size() == 5) ++fiveCells;
    if (entry.size() == 3 && entry.contains("GP") && entry.contains("APPS") &&
        entry.contains("AZS"))
      ++storesOnly;
    if (allLinks) ++linkEverywhere;
  }
  // 167 + 8 makes 175, so with the entry count checked above no third shape exists. The 8 are also
  // the missing WPA and WPC cells.
  EXPECT_EQ(fiveCells, 167);
  EXPECT_EQ(storesOnly, 8);
  EXPECT_EQ(linkEverywhere, 84);
}

TEST(GameURLCatalogue, TheSixKeysTheTitleMenuReads) {
  // L: a link, E: the empty text; cells in the order WPA, WPC, GP, APPS, AZS.
  const GameURL::GameURL catalogue;
  struct Case {
    std::string_view key, cells;
  };
  // The letters follow storeKeys by position: "LLLEE" means links for WPA, WPC and GP, and empty
  // texts for APPS and AZS.
  for (const Case& c : {Case{GameURL::ownStorePage, "LLLEE"}, Case{GameURL::promoGame1, "LLLLL"},
                        Case{GameURL::promoGame2, "EELEE"}, Case{GameURL::promoGame3, "EELLL"},
                        Case{GameURL::promoGame4, "LLLLL"}, Case{GameURL::promoGame5, "LLLEE"}}) {
    SCOPED_TRACE(c.key);
    const auto entry = catalogue.gamesurls.find(c.key);
    // A fatal check, because the lines below dereference the iterator.
    ASSERT_NE(entry, catalogue.gamesurls.end());
    ASSERT_EQ(entry->second.size(), 5u);
    for (std::size_t i = 0; i < GameURL::storeKeys.size(); ++i) {
      const std::string& link = entry->second.at(std::string(GameURL::storeKeys[i]));
      EXPECT_EQ(link.empty(), c.cells[i] == 'E') << GameURL::storeKeys[i] << ": \"" << link << "\"";
    }
  }
}

TEST(GameURLCatalogue, EveryLinkIsAnAllowedPageOfItsStore) {
  const GameURL::GameURL catalogue;
  struct Form {
    std::string_view store, prefix;
  };
  // Each store's links have to begin with its own prefix, so a link put in another store's cell
  // fails even if its host is allowed.
  const Form forms[] = {
      {"WPA", "https://www.tollyplay.example/games/"},
      {"WPC", "https://www.tollykids.example/play/"},
      {"GP", "https://play.google.com/store/apps/details?id=com.tollyclinic."},
      {"APPS", "https://apps.apple.com/app/"},
      {"AZS", "https://www.amazon.com/gp/mas/dl/android?p=com.tollyclinic."},
  };
  std::set<std::string> googlePlayPages;
  for (const auto& [key, entry] : catalogue.gamesurls) {
    for (const Form& form : forms) {
      const auto cell = entry.find(form.store);
      if (cell == entry.end() || cell->second.empty()) continue;
      SCOPED_TRACE(key + " " + std::string(form.store));
      EXPECT_TRUE(cell->second.starts_with(form.prefix)) << cell->second;
      EXPECT_TRUE(GameURL::isAllowedLink(cell->second)) << cell->second;
      if (form.store == "GP") {
        // insert reports false for a page already in the set, which catches two entries sharing
        // one Google Play page.
        EXPECT_TRUE(googlePlayPages.insert(cell->second).second) << "package id used twice";
      }
    }
  }
}

TEST(GameURLCatalogue, FixedPagesAreAllowed) {
  const auto& p = GameURL::fixedPages;
  // WPCDefaultCategory is left out because it is only a word to be joined to WPCAddress, not a
  // page.
  for (std::string_view page :
       {p.WPAMore, p.GPMore, p.APPSMore, p.AZSMore, p.WPAAddGames, p.WPCAddGames, p.WPALogo,
        p.WPCLogo, p.WPAFBLogo, p.WPCFBLogo, p.siteURL, p.WPCAddress}) {
    EXPECT_TRUE(GameURL::isAllowedLink(page)) << page;
  }
}

TEST(GameURLCatalogue, KeysMatchExactly) {
  const GameURL::GameURL catalogue;
  // Near misses of real keys: changed case, a trailing space and a number past the last promo key.
  for (std::string_view key : {"ownstorepage", "PromoGame1", "promoGame1 ", "promoGame6", ""}) {
    EXPECT_FALSE(catalogue.gamesurls.contains(key)) << '"' << key << '"';
  }
}

TEST(GameURLCatalogue, RebuildingGivesTheSameTable) {
  // Two separately built objects are compared by content.
  EXPECT_EQ(GameURL::GameURL().gamesurls, GameURL::GameURL().gamesurls);
}
