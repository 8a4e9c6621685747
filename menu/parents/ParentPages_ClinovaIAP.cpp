/*
 * Turns each entry of kParentPages into one frame with a heading above a wrapped body.
 */
#include "menu/parents/ParentPages_ClinovaIAP.hpp"

#include <string>

#include "menu/parents/ParentPagesText.hpp"
#include "shell/art/Placeholder.hpp"

ParentPages_ClinovaIAP::ParentPages_ClinovaIAP() {
  using namespace art;
  stop();
  const int pages = int(kParentPages.size());
  frames(pages);
  for (int i = 0; i < pages; ++i) {
    const ParentPage& page = kParentPages[std::size_t(i)];
    // Entries count from 0 and frames from 1, so entry 3 is shown on frame 4.
    const int frame = i + 1;
    place("heading",
          text(std::string(page.heading), {-260, 0, 520, 36},
               {.size = 26, .color = color::panelEdge, .bold = true}),
          frame, frame)
        .pos(0, -125);
    // Heading and body keep their names on each page, with one frame apiece, so a page turn swaps
    // the text.
    place("body",
          text(std::string(page.body), {-260, 0, 520, 210},
               {.size = 19, .align = rt::TextAlign::Left, .wrap = true}),
          frame, frame)
        .pos(0, -80);
  }
}
