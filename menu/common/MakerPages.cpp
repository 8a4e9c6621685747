#include "menu/common/MakerPages.hpp"

#include "GameURL/URLHandler.hpp"

// The same way out as every store link: only an allowed http(s) address leaves the game, and a
// refusal or a failing browser is reported, never thrown.
LinkStatus openMakerSocialPage() { return URLHandler::openLink(kMakerSocialPage); }

LinkStatus openMakerSite() { return URLHandler::openSiteURL(); }
