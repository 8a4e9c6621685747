#pragma once
// What every treatment's placeholder art is made with: a factory of a clip class with its
// arguments, a clip that stands still at each of its frames, an area that takes presses and hit
// tests without being drawn, and the shade an open panel lays over the whole stage so that no
// press reaches the trays beneath it.

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/clip.hpp"
#include "shell/art/Placeholder.hpp"

template <class T, class... A>
rt::Factory made(A... args) {
  return [=] { return std::shared_ptr<rt::DisplayObject>(rt::make<T>(args...)); };
}

inline void stopAtEveryFrame(rt::Clip& c) {
  for (int f = 1; f <= c.totalFrames(); ++f) c.action(f, [&c] { c.stop(); });
}

// A clip of one look a frame, standing still at each and taking no press (a lamp off and on, a
// bin shut and open).
inline rt::Factory lookPerFrame(std::vector<rt::Look> looks) {
  return [looks = std::move(looks)] {
    auto c = rt::make<rt::Clip>();
    c->frames(int(looks.size()));
    for (std::size_t i = 0; i < looks.size(); ++i)
      c->place("look", looks[i], int(i) + 1, int(i) + 1);
    c->mouseEnabled = false;
    c->mouseChildren = false;
    stopAtEveryFrame(*c);
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

inline rt::Look hitArea(double w, double h) {
  rt::Look l = rt::Look::rect(art::box(w, h), 0);
  l.drawn = false;
  return l;
}

// The caption size, at most `size`, at which the longest word of `caption` fits across a box
// `width` wide: a caption wraps to its box, and a word too long for it would break inside.
inline double wordFittingSize(std::string_view caption, double width, double size) {
  std::size_t longest = 0, run = 0;
  for (char ch : caption) {
    const bool inWord = ch != ' ' && ch != '\n';
    // UTF-8 continuation bytes belong to the letter before them.
    if (inWord && (static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++run;
    if (!inWord) run = 0;
    longest = std::max(longest, run);
  }
  if (longest == 0) return size;
  constexpr double LETTER = 0.62;  // a letter's width in the caption font, in sizes
  const double room = width - 2 * std::min(4.0, width * 0.05);
  return std::min(size, std::floor(room / (LETTER * double(longest)) * 2) / 2);
}

// A look captioned at most at `size`, smaller where a word would not fit across the look.
inline rt::Look fittedCaption(rt::Look look, std::string caption, double size = 14) {
  const double fitted = wordFittingSize(caption, look.box.width, size);
  return art::captioned(std::move(look), std::move(caption), fitted);
}

inline rt::Look panelShade() {
  rt::Look l = rt::Look::rect({0, 0, 800, 480}, art::color::shade);
  l.fillAlpha = 0.35;
  return l;
}

// The shade in four pieces round a gap it leaves open (above, below, left, right of it).
inline std::array<rt::Look, 4> panelShadeAround(const rt::Rect& gap) {
  const auto piece = [](rt::Rect r) {
    rt::Look l = panelShade();
    l.box = r;
    l.outlined = false;
    return l;
  };
  const double below = gap.y + gap.height, right = gap.x + gap.width;
  return {piece({0, 0, 800, gap.y}), piece({0, below, 800, 480 - below}),
          piece({0, gap.y, gap.x, gap.height}), piece({right, gap.y, 800 - right, gap.height})};
}
