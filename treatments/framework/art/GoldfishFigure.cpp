/*
 * Builds plain lists of named parts, one for a fish and one for its tank, and keeps no state
 * between calls. The fish starts from a fixed body, then gains the eye parts of its mood and last
 * a mouth. Both lists lie around their own (0, 0), so a caller can shift either as a whole.
 */
#include "treatments/framework/art/GoldfishFigure.hpp"

#include <string>

namespace art {

using rt::Look;

std::vector<Part> goldfishBody(FishMood mood, double width) {
  // Sizes and offsets share this factor, so proportions hold: 320 gives k = 2 and a body of 260 by
  // 180. The width is a scale and not the exact extent: at 160 the tail reaches -108 and the mouth
  // 69.
  const double k = width / 160.0;
  const auto b = [k](double w, double h) { return box(w * k, h * k); };
  std::vector<Part> parts = {
      Part{Look::ellipse(b(60, 80), goldfish::fins), -78 * k, 0, "tail"},
      Part{Look::ellipse(b(44, 26), goldfish::fins), -4 * k, -44 * k, "topFin"},
      Part{Look::ellipse(b(34, 20), goldfish::fins), 6 * k, 42 * k, "bottomFin"},
      Part{Look::ellipse(b(130, 90), goldfish::scales), 0, 0, "body"},
      Part{Look::ellipse(b(70, 34), goldfish::belly), 10 * k, 20 * k, "belly"},
      Part{Look::ellipse(b(26, 18), goldfish::fins), 4 * k, 8 * k, "sideFin"},
  };
  const double eyeX = 36 * k, eyeY = -12 * k;
  switch (mood) {
    case FishMood::Calm:
      parts.push_back(Part{Look::ellipse(b(22, 22), color::white), eyeX, eyeY, "eye"});
      parts.push_back(Part{Look::ellipse(b(11, 11), color::ink), eyeX + 3 * k, eyeY, "pupil"});
      break;
    case FishMood::Sick:
      parts.push_back(Part{Look::ellipse(b(22, 22), 0xDCEDC8), eyeX, eyeY, "eye"});
      parts.push_back(Part{Look::rect(b(14, 3), color::ink), eyeX, eyeY, "pupil"});
      parts.push_back(Part{Look::rect(b(18, 3), color::ink), eyeX, eyeY - 14 * k, "brow"});
      break;
    // The one mood without a "pupil" part, so code that looks for it by name must allow for its
    // absence.
    case FishMood::Asleep:
      parts.push_back(Part{Look::rect(b(18, 4), color::ink), eyeX, eyeY, "eye"});
      break;
    case FishMood::Happy:
      parts.push_back(Part{Look::ellipse(b(22, 22), color::white), eyeX, eyeY, "eye"});
      parts.push_back(
          Part{Look::ellipse(b(14, 8), color::ink), eyeX + 2 * k, eyeY - 2 * k, "pupil"});
      break;
  }
  const bool smiles = mood == FishMood::Happy || mood == FishMood::Calm;
  parts.push_back(Part{Look::ellipse(b(14, smiles ? 10 : 5), 0xE65100), 62 * k, 10 * k, "mouth"});
  return parts;
}

std::vector<Part> fishTank(double width, double height, std::uint32_t water) {
  // The water starts 24 below the tank's top and ends 10 above its bottom, level with the gravel's
  // lower edge. A height of 200 gives a top of -76 and a depth of 166, ending at 90.
  const double waterTop = -height / 2 + 24;
  const double waterHeight = height - 24 - 10;
  Look waterLook = Look::rect({-width / 2 + 8, waterTop, width - 16, waterHeight}, water);
  waterLook.fillAlpha = 0.7;
  return {
      Part{Look::round(box(width, height), goldfish::glass), 0, 0, "glass"},
      Part{std::move(waterLook), 0, 0, "water"},
      Part{Look::round({-width / 2 + 8, height / 2 - 34, width - 16, 24}, goldfish::gravel), 0, 0,
           "gravel"},
      Part{Look::rect({-width / 2, -height / 2, width, 8}, 0x90A4AE), 0, 0, "rim"},
  };
}

}  // namespace art
