#pragma once
// Opens pages outside the game: a catalogue game's page in the current store, or one of a
// few fixed pages by role. All state is class-wide and lasts the whole run; constructing an
// instance only rebuilds the catalogue, the category table and WPCMore.
//
// Every open operation returns what became of the request, and nothing it does can end the
// game: a refused, unsafe or missing address is reported on stderr and the caller carries on.
// Only http(s) addresses of GameURL::allowedHosts() are ever handed to the platform.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "GameURL/GameURL.hpp"
#include "GameURL/LinkStatus.hpp"

namespace rt {
class UrlOpener;
}

// A request for the platform's page opener, prepared from a link at the last setPortal.
struct URLRequest {
  std::string url;
};

class URLHandler {
 public:
  // Category key to a table from store key to link.
  using CategoryTable = std::map<std::string, GameURL::Entry, std::less<>>;

  // The second portal's categories; "vezu-tolly" is the first portal's more-games page instead.
  static constexpr std::array<std::string_view, 10> categoryKeys{
      "doctor",    "pet",  "vezu-care", "grooming",  "learning",
      "preschool", "kids", "party",     "adventure", "vezu-tolly"};

  URLHandler();

  // Sets PORTAL, the current links by role and the five prepared requests.
  static void setPortal(std::string_view portalName);

  // The entry's page in the current store; a missing entry, cell or empty cell opens the
  // current more-games page instead.
  static LinkStatus getGameLink(std::string_view gamename);
  // The current more-games page.
  static LinkStatus openAPKMoreGames();
  // The category's page for the current store, else the main site.
  static LinkStatus openPlayMoreGames(std::string_view categoryName);
  // The entry's Google Play page; when that cannot be opened, the maker's Google Play page.
  static LinkStatus openGooglePlayBtn(std::string_view gamename);
  // The entry's App Store page, or the maker's App Store page when it has none.
  static LinkStatus openApplePlayBtn(std::string_view gamename);
  static LinkStatus openSiteURL();
  static LinkStatus openAddMoreGames();
  static LinkStatus openMainSiteURL();
  static LinkStatus openFBURL();
  // Opens `url` without its first character and its last two, in a new window.
  LinkStatus openPictureAuthorURL(std::string_view url) const;
  // Any one address, by the rule and with the reporting of every open above; "" is NoAddress.
  static LinkStatus openLink(std::string_view url, bool newWindow = false);

  // Addresses go to this opener instead of the current stage's (non-owning; nullptr goes back
  // to the stage's). For tests and tools that run without a stage.
  static void setOpener(rt::UrlOpener* opener);
  // Back to the state at the start of a run: no catalogue, no store chosen.
  static void reset();

  static std::string PORTAL;    // the current store key
  static std::string CATEGORY;  // this game's category on the second portal; "" = the default
  static std::string WPCMore;   // the second portal's more-games page, joined by the constructor
  static std::string playmoregamesURL;
  static std::string addgamesURL;
  static const std::string siteURL;
  static std::string mainsiteURL;
  static std::string FBURL;
  static std::optional<URLRequest> playmoregamesURLRequest;
  static std::optional<URLRequest> siteURLRequest;
  static std::optional<URLRequest> addmoreURLRequest;
  static std::optional<URLRequest> mainsiteURLRequest;
  static std::optional<URLRequest> FBURLRequest;
  static std::optional<GameURL::GameURL> gameURLS;
  static CategoryTable categoryArray;

 private:
  static const std::string WPAMore;
  static const std::string GPMore;
  static const std::string APPSMore;
  static const std::string AZSMore;
  static const std::string WPAAddGames;
  static const std::string WPCAddGames;
  static const std::string WPALogo;
  static const std::string WPCLogo;
  static const std::string WPAFBLogo;
  static const std::string WPCFBLogo;

  static rt::UrlOpener* openerOverride;

  static std::optional<std::string_view> catalogueCell(std::string_view gamename,
                                                       std::string_view store);
  static LinkStatus openRequest(const std::optional<URLRequest>& request);
};
