/*
 * Flattens a possibly transparent bitmap onto opaque white, pixel by pixel, cropping or padding it
 * to the requested size.
 */
#include "shell/art/Snapshot.hpp"

namespace art {

namespace {
std::uint32_t blendOverWhite(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  // Adding 127 rounds to the nearest value: c = 201 at a = 128 gives 58240 / 255 = 228, where
  // plain truncation would give 227.
  auto channel = [a](std::uint32_t c) { return (c * a + 255 * (255 - a) + 127) / 255; };
  const std::uint32_t r = channel((argb >> 16) & 0xFF), g = channel((argb >> 8) & 0xFF),
                      b = channel(argb & 0xFF);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}
}  // namespace

rt::BitmapData overWhite(const rt::BitmapData& drawn, int width, int height) {
  rt::BitmapData out(width, height, kOpaqueWhite);
  if (drawn.pixels.size() != std::size_t(drawn.width) * std::size_t(drawn.height))
    return out;  // malformed
  for (int y = 0; y < height && y < drawn.height; ++y)
    for (int x = 0; x < width && x < drawn.width; ++x)
      out.pixels[std::size_t(y) * width + x] = blendOverWhite(drawn.at(x, y));
  return out;
}

}  // namespace art
