#pragma once
// Pictures the game writes or draws, read back for tests: PNG files, the files of a pictures
// folder, and where two pictures differ.

#include <filesystem>
#include <optional>
#include <vector>

#include "rt/bitmap.hpp"
#include "rt/geometry.hpp"

namespace testing_support {

// The file's pixels as 0xAARRGGBB; an empty image when it cannot be read as a picture.
rt::BitmapData loadPngFile(const std::filesystem::path& file);

// The files in a folder, by name; none when the folder is not there.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder);

// Whether two pictures of stage size differ anywhere inside a stage rectangle (never without one).
bool differsOver(const rt::BitmapData& a, const rt::BitmapData& b, std::optional<rt::Rect> bounds);

}  // namespace testing_support
