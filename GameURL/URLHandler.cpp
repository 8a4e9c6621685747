/*
 * Turns a game key, a category or a page role into one address and hands it to the platform's
 * opener. The constructor fills the catalogue and the category table, setPortal copies the chosen
 * store's links into prepared requests, and the open methods read both through class-wide statics.
 * A handler has to be constructed before setPortal, because the second portal's more-games link is
 * copied from WPCMore, which the constructor joins. Prepared requests go through openRequest,
 * other addresses straight to openLink, where the address is checked and the opener chosen.
 */
#include "GameURL/URLHandler.hpp"

#include <exception>
#include <iostream>

#include "GameURL/AllowedLink.hpp"
#include "rt/services.hpp"
#include "rt/stage.hpp"

namespace {

const GameURL::FixedPages& pages = GameURL::fixedPages;

// Category "pet" gives WPCAddress followed by "/pet-games"; the slash is added here, so WPCAddress
// has to come without one.
std::string categoryPage(std::string_view category) {
  std::string page(pages.WPCAddress);
  page += '/';
  page += category;
  page += "-games";
  return page;
}

// Caller-supplied text may hold anything; keep the message on one readable line.
std::string printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Works byte by byte, so a two-byte UTF-8 character comes out as two question marks.
    out += (u < 0x20 || u >= 0x7f) ? '?' : c;
  }
  return out;
}

// Hands `status` back unchanged, so a caller can log and return in one statement.
LinkStatus report(std::string_view url, LinkStatus status, std::string_view detail = {}) {
  if (url.empty())
    std::cerr << "URLHandler: opened nothing: " << toString(status);
  else
    std::cerr << "URLHandler: did not open \"" << printable(url) << "\": " << toString(status);
  if (!detail.empty()) std::cerr << " (" << printable(detail) << ")";
  std::cerr << '\n';
  return status;
}

}  // namespace

std::string URLHandler::PORTAL;
std::string URLHandler::CATEGORY;
std::string URLHandler::WPCMore;
std::string URLHandler::playmoregamesURL;
std::string URLHandler::addgamesURL;
const std::string URLHandler::siteURL{GameURL::fixedPages.siteURL};
// Read from fixedPages, not from WPALogo: statics of one source file are initialised in order of
// definition, and WPALogo is constructed further down.
std::string URLHandler::mainsiteURL{GameURL::fixedPages.WPALogo};
std::string URLHandler::FBURL;
std::optional<URLRequest> URLHandler::playmoregamesURLRequest;
std::optional<URLRequest> URLHandler::siteURLRequest;
std::optional<URLRequest> URLHandler::addmoreURLRequest;
std::optional<URLRequest> URLHandler::mainsiteURLRequest;
std::optional<URLRequest> URLHandler::FBURLRequest;
std::optional<GameURL::GameURL> URLHandler::gameURLS;
URLHandler::CategoryTable URLHandler::categoryArray;

// These copies are made during static initialisation, so fixedPages has to hold its values before
// then.
const std::string URLHandler::WPAMore{GameURL::fixedPages.WPAMore};
const std::string URLHandler::GPMore{GameURL::fixedPages.GPMore};
const std::string URLHandler::APPSMore{GameURL::fixedPages.APPSMore};
const std::string URLHandler::AZSMore{GameURL::fixedPages.AZSMore};
const std::string URLHandler::WPAAddGames{GameURL::fixedPages.WPAAddGames};
const std::string URLHandler::WPCAddGames{GameURL::fixedPages.WPCAddGames};
const std::string URLHandler::WPALogo{GameURL::fixedPages.WPALogo};
const std::string URLHandler::WPCLogo{GameURL::fixedPages.WPCLogo};
const std::string URLHandler::WPAFBLogo{GameURL::fixedPages.WPAFBLogo};
const std::string URLHandler::WPCFBLogo{GameURL::fixedPages.WPCFBLogo};

rt::UrlOpener* URLHandler::openerOverride = nullptr;

URLHandler::URLHandler() {
  // A fixed table: made at the first handler of a run (or after a reset), not at every hub visit.
  if (!gameURLS) gameURLS.emplace();
  // CATEGORY is read only here; a change to it reaches WPCMore with the next handler constructed,
  // and the prepared request with the setPortal after that.
  WPCMore = categoryPage(CATEGORY.empty() ? pages.WPCDefaultCategory : std::string_view(CATEGORY));
  categoryArray.clear();
  for (std::string_view category : categoryKeys) {
    GameURL::Entry& cells = categoryArray[std::string(category)];
    // Each category gets one filled and one empty cell. The other stores get no cell, so
    // openPlayMoreGames falls back to the main site for them.
    const bool firstPortals = category == "vezu-tolly";
    cells[std::string(GameURL::WPA)] = firstPortals ? WPAMore : "";
    cells[std::string(GameURL::WPC)] = firstPortals ? "" : categoryPage(category);
  }
}

void URLHandler::setPortal(std::string_view portalName) {
  PORTAL = portalName;
  // Store keys leave the links they do not name as they were, possibly from an earlier call.
  if (PORTAL == GameURL::WPA) {
    playmoregamesURL = WPAMore;
    addgamesURL = WPAAddGames;
    mainsiteURL = WPALogo;
    FBURL = WPAFBLogo;
  } else if (PORTAL == GameURL::WPC) {
    playmoregamesURL = WPCMore;
    addgamesURL = WPCAddGames;
    mainsiteURL = WPCLogo;
    FBURL = WPCFBLogo;
  } else if (PORTAL == GameURL::GP) {
    // addgamesURL and FBURL stay untouched here: after WPA and then GP, they still hold the first
    // portal's pages.
    playmoregamesURL = GPMore;
    mainsiteURL = WPCLogo;
  } else if (PORTAL == GameURL::APPS) {
    playmoregamesURL = APPSMore;
    mainsiteURL = WPCLogo;
  } else if (PORTAL == GameURL::AZS) {
    playmoregamesURL = AZSMore;
    mainsiteURL = WPCLogo;
  }
  // The opens use these snapshots, so later link changes wait for the next setPortal.
  playmoregamesURLRequest = URLRequest{playmoregamesURL};
  addmoreURLRequest = URLRequest{addgamesURL};
  siteURLRequest = URLRequest{siteURL};
  mainsiteURLRequest = URLRequest{mainsiteURL};
  FBURLRequest = URLRequest{FBURL};
}

LinkStatus URLHandler::getGameLink(std::string_view gamename) {
  const auto cell = catalogueCell(gamename, PORTAL);
  // Only a missing page leads to the more-games page; an address that is refused or fails to open
  // is returned as it is.
  if (!cell || cell->empty()) return openRequest(playmoregamesURLRequest);
  return openLink(*cell);
}

LinkStatus URLHandler::openAPKMoreGames() { return openRequest(playmoregamesURLRequest); }

LinkStatus URLHandler::openPlayMoreGames(std::string_view categoryName) {
  if (const auto category = categoryArray.find(categoryName); category != categoryArray.end()) {
    const auto cell = category->second.find(PORTAL);
    if (cell != category->second.end() && !cell->second.empty()) return openLink(cell->second);
  }
  return openMainSiteURL();
}

LinkStatus URLHandler::openGooglePlayBtn(std::string_view gamename) {
  // A missing cell becomes an empty link, which yields NoAddress without a message and so falls
  // through to GPMore. After a failed first attempt the caller sees only the second one's status.
  const LinkStatus status = openLink(catalogueCell(gamename, GameURL::GP).value_or(""));
  if (status == LinkStatus::Opened) return status;
  return openLink(GPMore);
}

LinkStatus URLHandler::openApplePlayBtn(std::string_view gamename) {
  const auto cell = catalogueCell(gamename, GameURL::APPS);
  if (!cell || cell->empty()) return openLink(APPSMore);
  return openLink(*cell);
}

LinkStatus URLHandler::openSiteURL() { return openRequest(siteURLRequest); }
LinkStatus URLHandler::openAddMoreGames() { return openRequest(addmoreURLRequest); }
LinkStatus URLHandler::openMainSiteURL() { return openRequest(mainsiteURLRequest); }
LinkStatus URLHandler::openFBURL() { return openRequest(FBURLRequest); }

LinkStatus URLHandler::openPictureAuthorURL(std::string_view url) const {
  // The text comes wrapped: one character before the address, two after it.
  if (url.size() < 3) return openLink(std::string_view{}, true);
  // For 10 characters this keeps 7, from index 1 to 7; exactly 3 characters leave an empty link
  // and NoAddress.
  return openLink(url.substr(1, url.size() - 3), true);
}

void URLHandler::setOpener(rt::UrlOpener* opener) { openerOverride = opener; }

// openerOverride is not touched, so an opener given to setOpener stays in use until
// setOpener(nullptr).
void URLHandler::reset() {
  PORTAL.clear();
  CATEGORY.clear();
  WPCMore.clear();
  playmoregamesURL.clear();
  addgamesURL.clear();
  mainsiteURL = WPALogo;
  FBURL.clear();
  playmoregamesURLRequest.reset();
  siteURLRequest.reset();
  addmoreURLRequest.reset();
  mainsiteURLRequest.reset();
  FBURLRequest.reset();
  gameURLS.reset();
  categoryArray.clear();
}

// The view points into gameURLS and is valid only until reset() destroys the catalogue. No value
// means no catalogue, entry or cell, while an empty view means the cell exists but holds no link.
std::optional<std::string_view> URLHandler::catalogueCell(std::string_view gamename,
                                                          std::string_view store) {
  if (!gameURLS) return std::nullopt;
  const auto entry = gameURLS->gamesurls.find(gamename);
  if (entry == gameURLS->gamesurls.end()) return std::nullopt;
  const auto cell = entry->second.find(store);
  if (cell == entry->second.end()) return std::nullopt;
  return cell->second;
}

LinkStatus URLHandler::openRequest(const std::optional<URLRequest>& request) {
  // No request exists until setPortal has run; one prepared from an empty link passes this test
  // and ends as NoAddress in openLink.
  if (!request) return report("", LinkStatus::NotReady);
  return openLink(request->url);
}

LinkStatus URLHandler::openLink(std::string_view url, bool newWindow) {
  // An empty link is the catalogue's "no page there": not worth a message.
  if (url.empty()) return LinkStatus::NoAddress;
  // Checked before an opener is looked up, so a disallowed address gives NotAllowed even when
  // there is no stage.
  if (!GameURL::isAllowedLink(url)) return report(url, LinkStatus::NotAllowed);
  rt::UrlOpener* opener = openerOverride;
  if (!opener) {
    if (rt::Stage* stage = rt::Stage::current()) opener = stage->services().urls.get();
  }
  if (!opener) return report(url, LinkStatus::NoOpener);
  // An exception from the opener becomes Failed here, with its text in the message when it derives
  // from std::exception.
  try {
    switch (opener->open(std::string(url), newWindow)) {
      case rt::OpenStatus::Opened: return LinkStatus::Opened;
      case rt::OpenStatus::Refused: return report(url, LinkStatus::Refused);
      case rt::OpenStatus::Failed: return report(url, LinkStatus::Failed);
    }
  } catch (const std::exception& e) {
    return report(url, LinkStatus::Failed, e.what());
  } catch (...) {
    return report(url, LinkStatus::Failed);
  }
  // Reached only if the opener returns a value outside the three cases.
  return report(url, LinkStatus::Failed);
}
