#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "rt/bitmap.hpp"
#include "rt/png.hpp"

namespace rt {
namespace {
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
}  // namespace

bool savePng(const BitmapData& image, const std::filesystem::path& file, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (image.width <= 0 || image.height <= 0) return fail("the picture is empty");
  if (image.pixels.size() != std::size_t(image.width) * std::size_t(image.height))
    return fail("the picture's pixels do not match its size");
  // SDL only reads the pixels to encode them; the surface borrows them for this call.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(image.pixels.data()), image.width, image.height, 32,
      image.width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return fail(std::string("cannot make a surface: ") + SDL_GetError());
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
    return fail("cannot write " + file.string() + ": " + IMG_GetError());
  return true;
}

}  // namespace rt
