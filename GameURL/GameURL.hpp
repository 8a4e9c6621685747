#pragma once
// The more-games catalogue: for each of the maker's games, its page on each store and web
// portal. Every address the game can open lives in GameURL.cpp, beside the hosts it may open.

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace GameURL {

// Catalogue keys the title menu reads.
inline constexpr std::string_view ownStorePage = "ownStorePage";  // this game's own store entry
inline constexpr std::string_view promoGame1 = "promoGame1";      // more-games panel, image 1
inline constexpr std::string_view promoGame2 = "promoGame2";      // more-games panel, image 2
inline constexpr std::string_view promoGame3 = "promoGame3";      // more-games panel, image 3
inline constexpr std::string_view promoGame4 = "promoGame4";      // more-games panel, image 4
inline constexpr std::string_view promoGame5 = "promoGame5";  // title screen's more-games button

// Store keys, in the order every entry lists its cells.
inline constexpr std::string_view WPA = "WPA";    // the maker's first web portal
inline constexpr std::string_view WPC = "WPC";    // the maker's second web portal
inline constexpr std::string_view GP = "GP";      // Google Play; the key the shell passes
inline constexpr std::string_view APPS = "APPS";  // Apple's App Store
inline constexpr std::string_view AZS = "AZS";    // Amazon's app store
inline constexpr std::array<std::string_view, 5> storeKeys{WPA, WPC, GP, APPS, AZS};

// Store key to link; "" means the game has no page there, a missing key means no cell.
using Entry = std::map<std::string, std::string, std::less<>>;
// Catalogue key (matched exactly, case included) to entry.
using Table = std::map<std::string, Entry, std::less<>>;

// Built whole from constants; nothing changes it afterwards.
class GameURL {
 public:
  GameURL();
  Table gamesurls;
};

// The fixed pages the store-link handler opens by role.
struct FixedPages {
  std::string_view WPAMore;      // first portal's more-games page
  std::string_view GPMore;       // the maker's developer page on Google Play
  std::string_view APPSMore;     // the maker's developer page on the App Store
  std::string_view AZSMore;      // the maker's apps on Amazon: a search of its app department
  std::string_view WPAAddGames;  // first portal's page for downloading games
  std::string_view WPCAddGames;  // second portal's page for downloading games
  std::string_view WPALogo;      // first portal's home page
  std::string_view WPCLogo;      // second portal's home page
  std::string_view WPAFBLogo;    // first portal's social page
  std::string_view WPCFBLogo;    // second portal's social page
  std::string_view siteURL;      // the maker's corporate site
  std::string_view
      WPCAddress;  // second portal's address, for its "<address>/<category>-games" pages
  std::string_view WPCDefaultCategory;  // this game's category there while none is set
};
extern const FixedPages fixedPages;

// The only hosts an address may name to be opened (compared without regard to case).
std::span<const std::string_view> allowedHosts();

}  // namespace GameURL
