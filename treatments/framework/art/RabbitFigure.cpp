/*
 * Builds the rabbit as two separate lists of named parts, the head with the eyes of its mood and
 * the body, without keeping any state. Each list is centred on its own (0, 0), so a caller has to
 * move the body down from the head. Left and right parts mirror each other across x = 0.
 */
#include "treatments/framework/art/RabbitFigure.hpp"

#include <string>

namespace art {

namespace {
using rt::Look;

// A rectangle of w by h centred at (x, y), as a part's own box.
Part at(Look look, double x, double y, std::string name) {
  return {std::move(look), x, y, std::move(name)};
}
}  // namespace

std::vector<Part> rabbitHead(RabbitMood mood, double width) {
  // The width is that of the face: 160 gives k of about 0.53 and a face 160 wide. The ears rise
  // beyond it, to -225 at full size, while the chin is at 125, so the head is taller than it is
  // wide.
  const double k = width / 300.0;
  const auto b = [k](double w, double h) { return box(w * k, h * k); };
  std::vector<Part> parts = {
      at(Look::ellipse(b(56, 130), rabbit::fur), -70 * k, -160 * k, "earLeft"),
      at(Look::ellipse(b(56, 130), rabbit::fur), 70 * k, -160 * k, "earRight"),
      at(Look::ellipse(b(28, 96), rabbit::innerEar), -70 * k, -156 * k, "innerEarLeft"),
      at(Look::ellipse(b(28, 96), rabbit::innerEar), 70 * k, -156 * k, "innerEarRight"),
      at(Look::ellipse(b(300, 250), rabbit::fur), 0, 0, "face"),
      at(Look::ellipse(b(70, 44), 0xFCE4EC), -92 * k, 10 * k, "cheekLeft"),
      at(Look::ellipse(b(70, 44), 0xFCE4EC), 92 * k, 10 * k, "cheekRight"),
  };
  const double eyeY = -50 * k;
  // Each mood uses the names "eyeLeft" and "eyeRight" at the same two spots and changes only their
  // shape; Worried alone adds brows.
  switch (mood) {
    case RabbitMood::Calm:
      parts.push_back(at(Look::ellipse(b(26, 30), color::ink), -55 * k, eyeY, "eyeLeft"));
      parts.push_back(at(Look::ellipse(b(26, 30), color::ink), 55 * k, eyeY, "eyeRight"));
      break;
    case RabbitMood::Worried:
      parts.push_back(at(Look::ellipse(b(22, 30), color::ink), -55 * k, eyeY, "eyeLeft"));
      parts.push_back(at(Look::ellipse(b(22, 30), color::ink), 55 * k, eyeY, "eyeRight"));
      parts.push_back(at(Look::rect(b(34, 5), color::ink), -55 * k, eyeY - 26 * k, "browLeft"));
      parts.push_back(at(Look::rect(b(34, 5), color::ink), 55 * k, eyeY - 26 * k, "browRight"));
      break;
    case RabbitMood::Squeezed:
      parts.push_back(at(Look::rect(b(32, 6), color::ink), -55 * k, eyeY, "eyeLeft"));
      parts.push_back(at(Look::rect(b(32, 6), color::ink), 55 * k, eyeY, "eyeRight"));
      break;
    case RabbitMood::Happy:
      parts.push_back(at(Look::ellipse(b(32, 14), color::ink), -55 * k, eyeY, "eyeLeft"));
      parts.push_back(at(Look::ellipse(b(32, 14), color::ink), 55 * k, eyeY, "eyeRight"));
      break;
  }
  parts.push_back(at(Look::ellipse(b(30, 20), rabbit::nose), 0, -10 * k, "nose"));
  // Two whiskers a side, numbered from the top: side -1 with row 1 gives "whiskerLeft1" at (-60,
  // 4) before scaling.
  for (int side : {-1, 1})
    for (int row : {0, 1})
      parts.push_back(at(Look::rect(b(70, 3), 0x9E9E9E), side * 60 * k, (-8 + row * 12) * k,
                         (side < 0 ? "whiskerLeft" : "whiskerRight") + std::to_string(row)));
  return parts;
}

std::vector<Part> rabbitBody(double width) {
  // The base here is 160, not the head's 300, so the same width suits both calls: at 160 the body
  // is 170 wide below a face of 160.
  const double k = width / 160.0;
  const auto b = [k](double w, double h) { return box(w * k, h * k); };
  return {
      at(Look::ellipse(b(170, 190), rabbit::fur), 0, 0, "body"),
      at(Look::ellipse(b(100, 120), 0xFFFFFF), 0, 10 * k, "belly"),
      at(Look::ellipse(b(36, 50), rabbit::furShade), -60 * k, 10 * k, "pawLeft"),
      at(Look::ellipse(b(36, 50), rabbit::furShade), 60 * k, 10 * k, "pawRight"),
      at(Look::ellipse(b(60, 30), rabbit::fur), -50 * k, 92 * k, "footLeft"),
      at(Look::ellipse(b(60, 30), rabbit::fur), 50 * k, 92 * k, "footRight"),
  };
}

}  // namespace art
