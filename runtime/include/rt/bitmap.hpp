#pragma once
// Pixels: the picture drawToBitmap makes, shown by a Bitmap, saved as PNG.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/display_object.hpp"

namespace rt {

struct BitmapData {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row
  // Whoever changes the pixels in place bumps this, so that the screen shows the change.
  std::uint64_t version = 0;
  BitmapData() = default;
  BitmapData(int w, int h, std::uint32_t fill = 0)
      : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
  std::uint32_t at(int px, int py) const { return pixels[std::size_t(py) * width + px]; }
};

class Bitmap : public DisplayObject {
 public:
  Bitmap() { displayKind_ = DisplayKind::Picture; }
  explicit Bitmap(std::shared_ptr<BitmapData> data) : data(std::move(data)) {
    displayKind_ = DisplayKind::Picture;
  }
  std::shared_ptr<BitmapData> data;
  bool smoothing = true;
  std::optional<Rect> ownBounds() const override;
  bool ownShapeContains(Point p) const override;
};

}  // namespace rt
