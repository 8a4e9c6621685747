/*
 * Pops the first title in, swelling to 1.2 at frame 18 and settling by 22, then sends gameName2 to
 * frame 2.
 */
#include "menu/intro/tlytxt_81.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/Welcome_ClinovaIAP.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<ClinovaIAP>;

tlytxt_81::tlytxt_81() {
  using namespace art;
  // The wait on frame 1 matters: the ambulance starts this title only while its current frame is
  // 1.
  stop();
  frames(END);
  label(END, "end");
  place("title",
        shape(captioned(rt::Look::round(box(250, 62), color::gold), "Tolly's", 40, color::roof)), 2)
      .at(2, {0, 0, 0.1, 0.1, -20, 0})
      .at(18, {0, 0, 1.2, 1.2, 4})
      .at(22, {0, 0, 1, 1, 0});
  action(23, [] { Sounds::play(Sounds::SOUND_APPEAR1); });
  action(REST, [this] {
    stop();
    if (auto* screen = ownerAs<Welcome_ClinovaIAP>(1))
      if (auto next = screen->clip("gameName2")) next->gotoAndPlay(2);
  });
}
