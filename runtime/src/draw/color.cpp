#include "color.hpp"

#include <algorithm>

#include "exact_math.hpp"

namespace rt::draw {

SDL_Color colorOf(std::uint32_t rgb, double alpha) {
  double a = std::clamp(alpha, 0.0, 1.0) * 255.0;  // a NaN alpha clamps to NaN
  auto opacity = Uint8(roundToLong(a));
  return SDL_Color{Uint8((rgb >> 16) & 0xFF), Uint8((rgb >> 8) & 0xFF), Uint8(rgb & 0xFF), opacity};
}

}  // namespace rt::draw
