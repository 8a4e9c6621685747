#include "menu/common/MakerPages.hpp"

#include <iostream>
#include <string>

#include "GameURL/AllowedLink.hpp"
#include "GameURL/URLHandler.hpp"
#include "rt/stage.hpp"

LinkStatus openMakerSocialPage() {
  // The same rule as every store link: only an allowed http(s) address leaves the game.
  if (!GameURL::isAllowedLink(kMakerSocialPage)) {
    std::cerr << "title menu: the social page's address is not allowed\n";
    return LinkStatus::NotAllowed;
  }
  rt::Stage* stage = rt::Stage::current();
  if (!stage || !stage->services().urls) return LinkStatus::NoOpener;
  switch (stage->services().urls->open(std::string(kMakerSocialPage))) {
    case rt::OpenStatus::Opened:
      return LinkStatus::Opened;
    case rt::OpenStatus::Refused:
      return LinkStatus::Refused;
    case rt::OpenStatus::Failed:
      return LinkStatus::Failed;
  }
  return LinkStatus::Failed;
}

LinkStatus openMakerSite() { return URLHandler::openSiteURL(); }
