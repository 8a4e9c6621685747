/*
 * Holds a text, its box and its styling as plain public fields, and answers bounds and hit queries
 * from the box alone, so longer text never widens them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "rt/display_object.hpp"

namespace rt {

enum class TextAlign { Left, Center, Right };

class TextField : public DisplayObject {
 public:
  TextField() {
    displayKind_ = DisplayKind::Text;
    mouseEnabled = false;
  }
  // In the initialisers a parameter hides the member it shares a name with, so text and box are
  // filled from the arguments.
  explicit TextField(std::string name, Rect box = {0, 0, 200, 24}, std::string text = {})
      : DisplayObject(std::move(name)), text(std::move(text)), box(box) {
    displayKind_ = DisplayKind::Text;
    mouseEnabled = false;
  }
  std::string text;
  Rect box{0, 0, 200, 24};
  double size = 16;
  std::uint32_t textColor = 0x000000;
  TextAlign align = TextAlign::Left;
  bool bold = false;
  bool multiline = false;
  bool wordWrap = false;
  bool border = false;
  bool background = false;
  std::uint32_t backgroundColor = 0xFFFFFF;

  std::optional<Rect> ownBounds() const override { return box; }
  bool ownShapeContains(Point p) const override { return box.contains(p); }
};

}  // namespace rt
