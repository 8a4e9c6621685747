#pragma once
// The maker's own pages that the title menu opens outside the game, apart from the store
// catalogue: its social page (the settings panel's Facebook button) and its web site (the logo).

#include <string_view>

#include "GameURL/LinkStatus.hpp"

// The maker's page on Facebook.
inline constexpr std::string_view kMakerSocialPage = "https://www.facebook.com/tollyclinicstudio";

LinkStatus openMakerSocialPage();
// The maker's corporate site, as the store-link handler knows it.
LinkStatus openMakerSite();
