/*
 * Decodes PNG files through SDL_image into packed 32-bit pixels, lists a folder's entries in a
 * repeatable order and compares two images inside a rectangle, stopping at the first pixel that
 * differs.
 */
#include "support/pictures.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace testing_support {

namespace {
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
}  // namespace

rt::BitmapData loadPngFile(const std::filesystem::path& file) {
  Surface loaded(IMG_Load(file.c_str()));
  if (!loaded) return {};
  Surface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) return {};
  rt::BitmapData out(argb->w, argb->h);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are stepped by pitch, which counts bytes and may include padding, while the output is
    // packed at exactly its width in pixels.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy(row, row + argb->w, out.pixels.begin() + std::ptrdiff_t(y) * argb->w);
  }
  return out;
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    files.push_back(entry.path());
  // Directory iteration promises no order, so sorting keeps results the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

bool differsOver(const rt::BitmapData& a, const rt::BitmapData& b, std::optional<rt::Rect> bounds) {
  if (!bounds) return false;
  // Edges are cut to whole pixels and clipped to both images: x 10.5 with width 4 compares columns
  // 10 to 13.
  const int right = std::min({a.width, b.width, int(bounds->x + bounds->width)});
  const int bottom = std::min({a.height, b.height, int(bounds->y + bounds->height)});
  for (int y = std::max(0, int(bounds->y)); y < bottom; ++y)
    for (int x = std::max(0, int(bounds->x)); x < right; ++x)
      if (a.at(x, y) != b.at(x, y)) return true;
  return false;
}

}  // namespace testing_support
