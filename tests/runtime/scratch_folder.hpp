#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it afterwards.

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/scratch_folder.hpp"

namespace testing_support {

class ScratchFolder : public rt::ScratchFolder {
 public:
  ScratchFolder() : rt::ScratchFolder("clinic-test") {}

  // The names in a folder (this one by default), sorted.
  std::vector<std::string> list(const std::filesystem::path& folder = {}) const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(folder.empty() ? path() : folder))
      names.push_back(item.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

}  // namespace testing_support
