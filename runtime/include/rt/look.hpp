#pragma once
// The placeholder picture of a display object: a shape, a box, colors and a caption.
// The game ships no art; every clip draws one of these so that every screen can be played.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "rt/geometry.hpp"

namespace rt {

enum class Shape { None, Rect, RoundRect, Ellipse };

struct Look {
  Shape shape = Shape::None;
  Rect box;                       // relative to the registration point
  std::uint32_t fill = 0xCCCCCC;  // 0xRRGGBB
  std::uint32_t line = 0x333333;
  double fillAlpha = 1.0;
  std::string caption;
  double captionSize = 14;
  std::uint32_t captionColor = 0x000000;
  bool drawn = true;        // false: still hit-testable (hit areas), never drawn
  bool showsLabel = false;  // append the clip's current label to the caption
  bool outlined = true;     // false: no edge line (a shade laid in pieces shows no seams)

  bool empty() const { return shape == Shape::None; }

  static Look rect(Rect box, std::uint32_t fill, std::string caption = {}) {
    return make(Shape::Rect, box, fill, std::move(caption));
  }
  static Look round(Rect box, std::uint32_t fill, std::string caption = {}) {
    return make(Shape::RoundRect, box, fill, std::move(caption));
  }
  static Look ellipse(Rect box, std::uint32_t fill, std::string caption = {}) {
    return make(Shape::Ellipse, box, fill, std::move(caption));
  }
  // A box of the given size centred on the registration point.
  static Rect centered(double w, double h) { return {-w / 2, -h / 2, w, h}; }

  // The look a name implies by the naming conventions, in a box of the given size: hit areas
  // (not drawn), buttons, checklist marks, then the rules the game adds, then drag copies
  // (looking like their tool) and a plain captioned box.
  static Look forName(const std::string& name, Rect box);

  // A rule of the game's own (its heroine, its animals): a look for the names it knows.
  using NamingRule = std::function<std::optional<Look>(const std::string& name, Rect box)>;
  // Rules are asked in the order they were added; the game adds its own once, at start.
  static void addNamingRule(NamingRule rule);
  // Helpers for such rules: the name holds the word, in any case, not followed by a small letter
  // ("catBody", "blackcat"; not "category"); a warm color of the name's own.
  static bool nameHasWord(std::string_view name, std::string_view word);
  static std::uint32_t warmColorOf(std::string_view name);

 private:
  static Look make(Shape s, Rect box, std::uint32_t fill, std::string caption) {
    Look l;
    l.shape = s;
    l.box = box;
    l.fill = fill;
    l.caption = std::move(caption);
    return l;
  }
};

// A steady 32-bit hash of a name, so a placeholder keeps its color from run to run.
std::uint32_t nameHash(std::string_view name);
// 0xRRGGBB from a hue in degrees and saturation and value in 0..1.
std::uint32_t hsv(double hue, double saturation, double value);

// Glow filter: a soft halo in its color around (or inside) the object's shape.
struct GlowFilter {
  std::uint32_t color = 0xFF0000;
  double alpha = 1;  // above 1 counts as 1
  double blurX = 6;
  double blurY = 6;
  double strength = 2;
  int quality = 1;
  bool inner = false;
  bool knockout = false;
};

}  // namespace rt
