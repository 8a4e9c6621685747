#pragma once
// Saving pixels as a PNG file.

#include <filesystem>
#include <string>

namespace rt {

struct BitmapData;

// Writes `image` (0xAARRGGBB pixels) to `file`, replacing it once the new file is whole on the
// disk. False, with the reason in `error` when given, for an empty or inconsistent image or a
// file that cannot be written whole (a full disk); nothing is left behind then, and an older
// file stays as it was. Anything but a regular file under the name is never replaced.
bool savePng(const BitmapData& image, const std::filesystem::path& file,
             std::string* error = nullptr);

}  // namespace rt
