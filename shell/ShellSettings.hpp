#pragma once
// Settings of this build that the game leaves to its makers. Change them here only.

#include <string_view>

namespace shell_settings {

// The maker's web site is the store-link catalogue's (GameURL, fixedPages.siteURL), opened
// through its allow-list like every link that leaves the game.

// The game's names on the device: its save folder in the per-user data folder, its folder in
// the pictures folder, and how its photos' file names begin.
inline constexpr std::string_view SAVE_FOLDER_NAME = "tolly-clinic";
inline constexpr std::string_view PICTURES_FOLDER_NAME = "Tolly Clinic";
inline constexpr std::string_view PHOTO_FILE_PREFIX = "tolly-clinic";

// The screen-view service's tracking identifier. Views stay in memory (nothing is sent).
inline constexpr std::string_view ANALYTICS_TRACKING_ID = "clinic-local";

}  // namespace shell_settings
