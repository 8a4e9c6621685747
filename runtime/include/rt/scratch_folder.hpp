#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Headless runs and tests write their saves and pictures there. A run killed
// before it could remove its own leaves it behind: a later start removes those.

#include <filesystem>
#include <string_view>

namespace rt {

// The stage's own scratch folder, for the services a run did not bring.
inline constexpr std::string_view STAGE_SCRATCH_PREFIX = "clinic-stage";

class ScratchFolder {
 public:
  // The folder is made at once, named "<prefix>-<process id>-XXXXXX" with a unique ending.
  explicit ScratchFolder(std::string_view prefix = "clinic");
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Removes the folders of this prefix, this user's own, whose run has ended; says how many.
  static int removeThoseOfEndedRuns(std::string_view prefix);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& child) const {
    return path_ / child;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace rt
