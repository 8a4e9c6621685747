#include "vertex_batch.hpp"

#include <algorithm>
#include <cmath>

namespace rt::draw {

SDL_Color colorOf(std::uint32_t rgb, double alpha) {
  double a = std::clamp(alpha, 0.0, 1.0);
  return SDL_Color{Uint8((rgb >> 16) & 0xFF), Uint8((rgb >> 8) & 0xFF), Uint8(rgb & 0xFF),
                   Uint8(std::lround(a * 255.0))};
}

void VertexBatch::flush() {
  if (indices_.empty()) {
    vertices_.clear();
    return;
  }
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, mode_);
  } else {
    SDL_SetRenderDrawBlendMode(target_, mode_);
  }
  if (observer_) observer_(texture_, mode_, vertices_, indices_);
  SDL_RenderGeometry(target_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                     int(indices_.size()));
  ++calls;
  verticesSent += int(vertices_.size());
  indicesSent += int(indices_.size());
  vertices_.clear();
  indices_.clear();
}

}  // namespace rt::draw
