#pragma once
// A picture encoded as PNG in memory, so that the file is written, synced and closed by code
// that checks every step (the encoder's own file writing does not see a failed last flush).

#include <optional>
#include <string>

namespace rt {

struct BitmapData;

// The PNG file's bytes; nullopt, with the reason in `error`, for an empty or inconsistent image.
std::optional<std::string> encodePng(const BitmapData& image, std::string& error);

}  // namespace rt
