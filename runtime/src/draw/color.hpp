#pragma once
// Colors as SDL takes them.

#include <SDL2/SDL.h>

#include <cstdint>

namespace rt::draw {

// 0xRRGGBB at an opacity from 0 to 1, in SDL's 256 steps.
SDL_Color colorOf(std::uint32_t rgb, double alpha);

// The four channels in one number, for telling colors apart and for keys.
constexpr std::uint32_t packed(SDL_Color c) {
  return std::uint32_t(c.r) << 24 | std::uint32_t(c.g) << 16 | std::uint32_t(c.b) << 8 | c.a;
}

}  // namespace rt::draw
