#pragma once
// Still pictures of a screen, as the more-games panel lays one beneath itself.

#include <cstdint>

#include "rt/bitmap.hpp"

namespace art {

inline constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;

// A width by height picture of opaque white with `drawn` laid over it from the top left, so
// that what was not drawn (or not drawn at all) shows white.
rt::BitmapData overWhite(const rt::BitmapData& drawn, int width, int height);

}  // namespace art
