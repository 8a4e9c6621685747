#pragma once
// A store on a scratch folder that can be opened again, as the next run of the game would.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rt/store.hpp"
#include "scratch_folder.hpp"

namespace testing_support {

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

inline void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

inline int lineCount(const std::string& text) {
  return int(std::count(text.begin(), text.end(), '\n'));
}

class StoreTest : public ::testing::Test {
 public:
  // A fresh store on the same folder: what the next run of the game sees.
  std::shared_ptr<rt::StoreObject> reopen(const std::string& name = "420") {
    stores_.push_back(std::make_unique<rt::Store>(folder_.path()));
    return stores_.back()->getLocal(name);
  }
  // As reopen, returning what the store said on stderr.
  std::shared_ptr<rt::StoreObject> reopenQuietly(std::string& said,
                                                 const std::string& name = "420") {
    ::testing::internal::CaptureStderr();
    auto object = reopen(name);
    said = ::testing::internal::GetCapturedStderr();
    return object;
  }
  std::filesystem::path file(const std::string& name = "420") const {
    return folder_ / (name + ".json");
  }
  // A second name for a save's file, beside it, that the store never reads.
  std::filesystem::path witness() const { return folder_ / "witness.link"; }

  ScratchFolder folder_;
  std::vector<std::unique_ptr<rt::Store>> stores_;
};

}  // namespace testing_support
