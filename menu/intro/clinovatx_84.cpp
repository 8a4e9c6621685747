/*
 * Slides the second title in from the left, 30 past its place at frame 20 and back by 26, then
 * sends welTolly2 to frame 2 as the next link of the intro.
 */
#include "menu/intro/clinovatx_84.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/Welcome_ClinovaIAP.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<ClinovaIAP>;

clinovatx_84::clinovatx_84() {
  using namespace art;
  stop();
  frames(END);
  // "end" lies one frame after REST, so a jump there passes over the action that starts the
  // greeting.
  label(END, "end");
  place("title",
        shape(captioned(rt::Look::round(box(420, 70), color::white), "Animal Clinic", 46,
                        color::blue)),
        2)
      .at(2, {-700, 0, 1, 1, 0, 0})
      .at(20, {30, 0})
      .at(26, {0, 0});
  action(25, [] { Sounds::play(Sounds::SOUND_APPEAR2); });
  action(REST, [this] {
    stop();
    Sounds::play(Sounds::SOUND_APPEAR4);
    if (auto* screen = ownerAs<Welcome_ClinovaIAP>(1))
      if (auto next = screen->clip("welTolly2")) next->gotoAndPlay(2);
  });
}
