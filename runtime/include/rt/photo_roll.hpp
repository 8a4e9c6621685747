#pragma once
// The photo roll: snapshots saved as PNG files in a folder of the game's own under the user's
// pictures folder. Every image gets a new file; none is ever overwritten.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "rt/services.hpp"

namespace rt {

class FolderPhotoRoll : public PhotoRoll {
 public:
  // `now` names the files (local time); the system clock when empty. `prefix` begins every
  // file name: the game's own.
  explicit FolderPhotoRoll(std::filesystem::path folder, std::function<DateTime()> now = {},
                           std::string prefix = "photo");
  // False only when there is no folder at all (no home to put pictures in).
  bool isSupported() const override { return !folder_.empty(); }
  // Creates the folder when missing; writes "<prefix>-YYYYMMDD-HHMMSS-N.png". A failure is
  // an error result, never a false success, and leaves no partial file behind.
  PhotoResult addImage(const BitmapData& image) override;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::function<DateTime()> now_;
  std::string prefix_;
  int counter_ = 0;
};

// The game's own folder, `gameFolder`, in the pictures folder named by a user-dirs.dirs text
// (XDG_PICTURES_DIR="$HOME/..." or an absolute path), else `xdgPicturesEnv` when absolute, else
// ~/Pictures. Empty when `home` is empty and nothing absolute is named.
std::filesystem::path picturesFolderFrom(std::string_view userDirsText,
                                         std::string_view xdgPicturesEnv,
                                         const std::filesystem::path& home,
                                         std::string_view gameFolder);

// The same, read from $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs) and $HOME.
std::filesystem::path defaultPicturesFolder(std::string_view gameFolder);

}  // namespace rt
