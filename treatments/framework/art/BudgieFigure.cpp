/*
 * Builds the bird as a flat list of named shapes, scaled by one factor: k is the wanted width over
 * 160, the width the plain numbers are meant for. Head and beak points are worked out first, and
 * the parts of the face are set off from them. A caller that asks for the same points at the same
 * width can therefore lay its own pictures in the right spot.
 */
#include "treatments/framework/art/BudgieFigure.hpp"

#include <string>

namespace art {

namespace {
using rt::Look;

Part at(Look look, double x, double y, std::string name) {
  return {std::move(look), x, y, std::move(name)};
}
}  // namespace

// At width 80, k is 0.5 and the head lies 60 above the body's centre, as y grows downward.
rt::Point budgieHeadAt(double width) {
  const double k = width / 160.0;
  return {0, -120 * k};
}

rt::Point budgieBeakAt(double width) {
  const double k = width / 160.0;
  return {0, -96 * k};
}

std::vector<Part> budgieFigure(BudgieMood mood, double width, bool beakOpen) {
  const double k = width / 160.0;
  const auto b = [k](double w, double h) { return box(w * k, h * k); };
  const rt::Point head = budgieHeadAt(width);
  const rt::Point beak = budgieBeakAt(width);
  std::vector<Part> parts = {
      at(Look::round(b(44, 110), budgie::wing), 0, 110 * k, "tail"),
      at(Look::ellipse(b(30, 14), budgie::feet), -30 * k, 88 * k, "footLeft"),
      at(Look::ellipse(b(30, 14), budgie::feet), 30 * k, 88 * k, "footRight"),
      at(Look::ellipse(b(160, 190), budgie::feathers), 0, 0, "body"),
      at(Look::ellipse(b(100, 130), budgie::belly), 0, 15 * k, "belly"),
      at(Look::ellipse(b(50, 130), budgie::wing), -78 * k, 5 * k, "wingLeft"),
      at(Look::ellipse(b(50, 130), budgie::wing), 78 * k, 5 * k, "wingRight"),
      at(Look::ellipse(b(130, 110), budgie::feathers), head.x, head.y, "head"),
      at(Look::ellipse(b(96, 70), budgie::face), head.x, head.y + 14 * k, "face"),
  };
  const double eyeY = head.y - 8 * k;
  // Adds a left and right pair named after `part`, so that the poorly mood's eyes and lids keep
  // separate names. The left one copies the look and has to come first, because the right one
  // moves it away.
  const auto eyes = [&](Look look, const char* part) {
    parts.push_back(at(look, -32 * k, eyeY, std::string(part) + "Left"));
    parts.push_back(at(std::move(look), 32 * k, eyeY, std::string(part) + "Right"));
  };
  switch (mood) {
    case BudgieMood::Calm: eyes(Look::ellipse(b(16, 18), color::ink), "eye"); break;
    case BudgieMood::Poorly:
      eyes(Look::ellipse(b(14, 14), color::ink), "eye");
      eyes(Look::rect(b(22, 4), color::ink), "lid");  // heavy lids, half shut
      break;
    case BudgieMood::Squeezed: eyes(Look::rect(b(22, 5), color::ink), "eye"); break;
    case BudgieMood::Happy: eyes(Look::ellipse(b(22, 9), color::ink), "eye"); break;
  }
  parts.push_back(at(Look::ellipse(b(26, 10), budgie::cere), beak.x, beak.y - 14 * k, "cere"));
  parts.push_back(at(Look::ellipse(b(22, 24), budgie::beak), beak.x, beak.y, "beak"));
  if (beakOpen)
    parts.push_back(at(Look::ellipse(b(14, 8), 0xB71C1C), beak.x, beak.y + 10 * k, "mouth"));
  return parts;
}

}  // namespace art
