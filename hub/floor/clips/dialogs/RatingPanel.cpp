/*
 * Builds the clinic rating: a panel with a row of five hearts, each a clip of its own that runs
 * from empty to filled. The panel has no closing run, so "end" is its last frame.
 */
#include "hub/floor/clips/dialogs/FloorDialogs.hpp"
#include "shell/art/Placeholder.hpp"

Mc_hospitalrating_914::Mc_hospitalrating_914() {
  using namespace art;
  frames(END);
  label(END, "end");
  placePanel("ratingBack", captioned(rt::Look::round(box(440, 220), color::panel), "", 14), 2, END,
             END);
  place("title", text("Clinic rating", {-150, -95, 300, 30}, {22, color::ink, true}), 2, END);
  place<RatingInPanel>("inpanel", 2, END);
  place("btn_RateClose",
        button(captioned(rt::Look::ellipse(box(40, 40), color::red), "X", 18, color::white)), 2,
        END)
      .pos(205, -95);
  action(1, [this] { stop(); });
  action(END, [this] { stop(); });
}

RatingInPanel::RatingInPanel() {
  // The centres lie 80 apart, at x -160, -80, 0, 80 and 160.
  for (int n = 1; n <= 5; ++n)
    place<RatingHeart>("nHeart" + std::to_string(n)).pos(-160 + 80 * (n - 1), 10);
}

RatingHeart::RatingHeart() {
  using namespace art;
  frames(END);
  label(END, "end");
  place("empty", shape(captioned(rt::Look::ellipse(box(58, 54), color::white), "", 12)));
  // The red heart grows from a tenth of its size over the white one, which stays beneath on all
  // frames. Going straight to "end" shows it filled without the growth.
  place("fill", shape(captioned(rt::Look::ellipse(box(58, 54), color::red), "", 12)), 2, END)
      .at(2, {0, 0, 0.1, 0.1})
      .at(END, {});
  action(1, [this] { stop(); });
  action(END, [this] { stop(); });
}

void registerDialogSymbols(rt::ClassRegistry& r) {
  // The inner panels and hearts are missing from this list because their parents place them by
  // type.
  CLINIC_SYMBOLS(r, Mc_pet_information_932, btnInjection_963, btnCLock_959, Mc_Clinova_974,
                 Mc_pet_wanttoexit_922, Mc_pet_nextday_906, Mc_hospitalrating_914);
}
