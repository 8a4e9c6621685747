#pragma once
// A fresh, empty assets folder for one sound test, removed afterwards.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class SoundTestFolder {
 public:
  SoundTestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "clinic-sound-XXXXXX").string();
    if (mkdtemp(pattern.data())) root_ = pattern;
    std::filesystem::create_directories(root_ / "sounds");
  }
  ~SoundTestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  SoundTestFolder(const SoundTestFolder&) = delete;
  SoundTestFolder& operator=(const SoundTestFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path write(const std::string& fileName, const std::vector<std::uint8_t>& bytes) const {
    const auto path = root_ / "sounds" / fileName;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }

 private:
  std::filesystem::path root_;
};
