/*
 * Fades the scenery in over eight frames and then, through the title screen that owns it, sets its
 * neighbours going, the ambulance among them, whose first full pass in turn starts the titles.
 */
#include "menu/intro/bghhhh_36.hpp"

#include "menu/Welcome_ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"

bghhhh_36::bghhhh_36() {
  using namespace art;
  using rt::Look;
  frames(END);
  label(END, "end");
  place("sky", Look::rect({0, 0, 800, 330}, color::sky)).at(1, {0, 0, 1, 1, 0, 0}).at(END, {});
  place("sun", Look::ellipse(box(80, 80), color::gold))
      .at(1, {700, 200, 0.3, 0.3})
      .at(END, {700, 128});
  // Grass and road start 60 lower and rise together, so no gap opens between them.
  place("grass", Look::rect({0, 330, 800, 150}, color::grass))
      .at(1, {0, 60, 1, 1, 0, 0})
      .at(END, {});
  place("road", Look::rect({0, 372, 800, 66}, color::road)).at(1, {0, 60, 1, 1, 0, 0}).at(END, {});
  place("clinic",
        picture({
            {captioned(Look::rect({-110, -100, 220, 150}, color::clinicWall), "Animal clinic", 18)},
            {Look::rect({-120, -130, 240, 32}, color::roof)},
            {captioned(Look::rect(box(34, 34), color::red), "+", 30, color::white), 0, -62},
            {Look::rect({-22, 0, 44, 50}, color::hair)},
        }))
      .at(1, {140, 420, 1, 1, 0, 0})
      .at(END, {140, 282});
  action(END, [this] {
    // The stop comes before the owner check, so the background rests even without a title screen.
    stop();
    auto* screen = ownerAs<Welcome_ClinovaIAP>(1);
    if (!screen) return;
    // Each clip is looked up by name and skipped if absent, which leaves the others to start.
    if (auto f = screen->clip("flowers")) f->gotoAndPlay(2);
    if (auto f = screen->clip("flowers1")) f->gotoAndPlay(2);
    if (auto a = screen->clip("ambulance")) a->gotoAndPlay("run");
  });
}
