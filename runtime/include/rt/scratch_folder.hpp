#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Headless runs and tests write their saves and pictures there.

#include <filesystem>
#include <string_view>

namespace rt {

class ScratchFolder {
 public:
  // The folder is made at once, named "<prefix>-XXXXXX" with a unique ending.
  explicit ScratchFolder(std::string_view prefix = "clinic");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& child) const {
    return path_ / child;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace rt
