#pragma once
// The game's placeholder pictures, shared by every module: captioned shapes, still drawings
// made of a few of them, text and buttons. The game ships no art; these make every screen
// readable and playable.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/look.hpp"
#include "rt/simple_button.hpp"
#include "rt/text_field.hpp"

namespace art {

// The game's colors.
namespace color {
constexpr std::uint32_t sky = 0xBFE6FF;
constexpr std::uint32_t grass = 0x8FD16A;
constexpr std::uint32_t road = 0xB9B2A6;
constexpr std::uint32_t clinicWall = 0xFFF4E0;
constexpr std::uint32_t roof = 0xE0604E;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t ink = 0x2B2B40;
constexpr std::uint32_t red = 0xE53935;
constexpr std::uint32_t blue = 0x1E88E5;
constexpr std::uint32_t play = 0x43A047;
constexpr std::uint32_t gold = 0xFFC107;
constexpr std::uint32_t panel = 0xFFFDF5;
constexpr std::uint32_t panelEdge = 0x9575CD;
constexpr std::uint32_t lilac = 0xD1C4E9;
constexpr std::uint32_t skin = 0xFFD7B5;
constexpr std::uint32_t hair = 0x8D5524;
constexpr std::uint32_t pink = 0xF48FB1;
constexpr std::uint32_t cream = 0xFFF8E1;
constexpr std::uint32_t shade = 0x000000;
}  // namespace color

// A look with a caption of the given size and color.
rt::Look captioned(rt::Look look, std::string caption, double size = 18,
                   std::uint32_t color = color::ink);
// A box of w by h centred on the registration point.
inline rt::Rect box(double w, double h) { return rt::Look::centered(w, h); }

// One shape of a drawing, at an offset from the drawing's registration point.
struct Part {
  rt::Look look;
  double x = 0;
  double y = 0;
  std::string name = {};
};

// A still drawing: one child a part, taken by the pointer as a whole.
class Picture : public rt::Clip {
 public:
  explicit Picture(const std::vector<Part>& parts);
};
rt::Factory picture(std::vector<Part> parts);
rt::Factory shape(rt::Look look);

// A text field centred on the registration point.
struct TextStyle {
  double size = 18;
  std::uint32_t color = color::ink;
  bool bold = false;
  rt::TextAlign align = rt::TextAlign::Center;
  bool wrap = false;
};
std::shared_ptr<rt::TextField> makeText(std::string text, rt::Rect box, TextStyle style = {});
rt::Factory text(std::string text, rt::Rect box, TextStyle style = {});

// A plain button, taken by the pointer as a whole, reporting its instance name.
rt::Factory button(rt::Look look);

// Tolly as the title screen draws her, in a white coat, captioned with her name.
std::vector<Part> tollyFigure();

}  // namespace art
