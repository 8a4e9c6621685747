#pragma once
// Saving pixels as a PNG file.

#include <filesystem>
#include <string>

namespace rt {

struct BitmapData;

// Writes `image` (0xAARRGGBB pixels) to `file`, replacing it. False, with the reason in `error`
// when given, for an empty or inconsistent image or a file that cannot be written.
bool savePng(const BitmapData& image, const std::filesystem::path& file,
             std::string* error = nullptr);

}  // namespace rt
