#pragma once
// Reading the length of a recording without decoding it, and writing PCM as a WAV image.

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "rt/sound_library.hpp"

namespace rt::soundfile {

// Seconds of sound in a file, or why it cannot be read.
struct Length {
  double seconds = 0;
  std::string error;  // empty when seconds is good
  bool ok() const { return error.empty(); }
};

// PCM WAV (RIFF) files.
Length wavLength(const std::vector<std::uint8_t>& bytes);
// Ogg Vorbis files: the last page's sample position over the stream's rate.
Length oggLength(const std::vector<std::uint8_t>& bytes);
// By the file's extension (.wav or .ogg).
Length fileLength(const std::filesystem::path& path);

std::vector<std::uint8_t> wavImage(const Pcm& pcm);

}  // namespace rt::soundfile
