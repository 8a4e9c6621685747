/*
 * Lays out a scratch folder with a `sounds` subfolder and writes raw bytes into files there,
 * handing back the path of the file it wrote.
 */
#pragma once
// A fresh, empty assets folder for one sound test, removed afterwards.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rt/scratch_folder.hpp"

class SoundTestFolder {
 public:
  SoundTestFolder() { std::filesystem::create_directories(root() / "sounds"); }

  const std::filesystem::path& root() const { return folder_.path(); }
  std::filesystem::path write(const std::string& fileName,
                              const std::vector<std::uint8_t>& bytes) const {
    const auto path = root() / "sounds" / fileName;
    // Opening truncates, so writing the same name twice leaves the later bytes alone in the file.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }

 private:
  rt::ScratchFolder folder_{"clinic-sound"};
};
