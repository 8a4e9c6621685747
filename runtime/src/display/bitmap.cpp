#include "rt/bitmap.hpp"

namespace rt {

std::optional<Rect> Bitmap::ownBounds() const {
  if (!data || data->width <= 0 || data->height <= 0) return std::nullopt;
  return Rect{0, 0, double(data->width), double(data->height)};
}

bool Bitmap::ownShapeContains(Point p) const {
  // Written so that a point that is no number fails it too: it never becomes a pixel index.
  if (!data || !(p.x >= 0 && p.y >= 0 && p.x < data->width && p.y < data->height)) return false;
  return (data->at(int(p.x), int(p.y)) >> 24) != 0;  // transparent pixels let the pointer through
}

}  // namespace rt
