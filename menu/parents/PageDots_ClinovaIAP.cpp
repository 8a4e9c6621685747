/*
 * Draws a centred row of grey dots and covers the current page's dot with a larger one.
 */
#include "menu/parents/PageDots_ClinovaIAP.hpp"

#include <string>

#include "shell/art/Placeholder.hpp"

PageDots_ClinovaIAP::PageDots_ClinovaIAP(int pages) {
  using namespace art;
  using rt::Look;
  stop();
  frames(pages);
  constexpr double gap = 30;
  // For 4 pages this is -45, which puts the dots at -45, -15, 15 and 45.
  const double first = -gap * (pages - 1) / 2;
  for (int dot = 1; dot <= pages; ++dot) {
    const double x = first + gap * (dot - 1);
    place("dot" + std::to_string(dot), Look::ellipse(box(14, 14), 0xD0D0D0)).pos(x, 0);
    place("current", Look::ellipse(box(20, 20), color::panelEdge), dot, dot).pos(x, 0);
  }
}
