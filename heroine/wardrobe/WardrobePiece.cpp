#include "heroine/wardrobe/WardrobePiece.hpp"

#include <cmath>
#include <cstdint>

#include "rt/look.hpp"
#include "shell/art/Placeholder.hpp"

namespace wardrobe {

namespace {

struct PartShape {
  std::string_view part;
  rt::Shape shape;
  rt::Rect box;  // relative to the anchor
  double captionSize;
};

// Each slot its own shape, so that the pieces read as a body even in plain colors.
constexpr PartShape PART_SHAPES[] = {
    {"body", rt::Shape::RoundRect, {-36, -46, 72, 92}, 11},
    {"arm", rt::Shape::RoundRect, {-9, 0, 18, 58}, 8},
    {"hand", rt::Shape::Ellipse, {-10, -10, 20, 20}, 7},
    {"thigh", rt::Shape::Rect, {-12, 0, 24, 38}, 8},
    {"leg", rt::Shape::Rect, {-10, 0, 20, 40}, 8},
    {"shoe", rt::Shape::Ellipse, {-17, -8, 34, 16}, 7},
    {"hair", rt::Shape::RoundRect, {-36, -16, 72, 24}, 9},
    {"outfit", rt::Shape::RoundRect, {-26, -7, 52, 14}, 8},
    {"cap", rt::Shape::RoundRect, {-30, -14, 60, 22}, 10},
    {"goggles", rt::Shape::RoundRect, {-28, -9, 56, 18}, 9},
    {"mouthmask", rt::Shape::Ellipse, {-22, -11, 44, 22}, 9},
};

using rt::hsv;
using rt::nameHash;

// The number at the end of a symbol ("DocDress3" -> "3"), or nothing.
std::string numberOf(std::string_view symbol) {
  auto digits = symbol.find_first_of("0123456789");
  return digits == std::string_view::npos ? std::string() : std::string(symbol.substr(digits));
}

// What a player calls a piece. The things she puts on by choice (dress, cap, mask) say which
// one; the small parts of a dress only say what they are, and her own plain ones say nothing.
std::string captionOf(std::string_view symbol, std::string_view part) {
  const std::string n = numberOf(symbol);
  if (part == "body") {
    if (symbol.starts_with("Default")) return "White coat";
    if (symbol.starts_with("Doc")) return "Doctor's coat " + n;
    return "Fancy dress " + n;
  }
  if (part == "cap") return "Cap " + n;
  if (part == "goggles") return "Goggles " + n;
  if (part == "mouthmask") return "Mouth mask " + n;
  if (symbol.starts_with("Default")) return {};
  if (part == "arm") return "sleeve";
  if (part == "thigh") return "leg";
  if (part == "outfit") return "bow";
  return std::string(part);
}

}  // namespace

std::uint32_t symbolColor(std::string_view symbol) {
  // The dress families keep their tones (white coats, blue-green doctor's wear, bright fancy
  // dresses); the hash spreads the symbols of a family apart.
  std::uint32_t h = nameHash(symbol);
  if (symbol.starts_with("Default")) return hsv(double(h % 360), 0.12, 0.97);
  if (symbol.starts_with("Doc")) return hsv(150 + double(h % 90), 0.55, 0.85);
  return hsv(double(h % 360), 0.75, 0.95);
}

rt::Look pieceLook(std::string_view symbol, std::string_view part) {
  const PartShape* shape = &PART_SHAPES[0];
  for (const auto& s : PART_SHAPES)
    if (s.part == part) shape = &s;
  rt::Look look;
  look.shape = shape->shape;
  look.box = shape->box;
  look.fill = symbolColor(symbol);
  look.line = art::color::ink;
  look.caption = captionOf(symbol, part);
  look.captionSize = shape->captionSize;
  look.captionColor = art::color::ink;
  return look;
}

}  // namespace wardrobe

WardrobePiece::WardrobePiece(std::string pieceName, std::string_view symbolName,
                             std::string_view part)
    : rt::Clip(std::move(pieceName)), symbol(symbolName) {
  stop();
  look = wardrobe::pieceLook(symbolName, part);
}
