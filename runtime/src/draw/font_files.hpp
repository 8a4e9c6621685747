#pragma once
// Where the text face comes from: CLINIC_FONT (and CLINIC_FONT_BOLD) when set, otherwise
// DejaVu Sans in the usual font folders, otherwise anything named DejaVuSans.ttf found
// under /usr/share/fonts.

#include <string>

namespace rt::draw {

struct FontFiles {
  std::string regular;  // empty: no font found
  std::string bold;     // empty: bold is drawn by emboldening the regular face
  std::string problem;  // why CLINIC_FONT was not used, when it was set
};

FontFiles findFontFiles();

}  // namespace rt::draw
