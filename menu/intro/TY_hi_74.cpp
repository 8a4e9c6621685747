/*
 * Plays the wave and the speech bubble on its own timeline while its owner stands still, then
 * sends that owner on.
 */
#include "menu/intro/TY_hi_74.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/intro/tlyhi_73.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<ClinovaIAP>;

TY_hi_74::TY_hi_74() {
  using namespace art;
  using rt::Look;
  frames(DONE);
  // The waving hand swings every ten frames.
  auto& hand = place("hand", Look::ellipse(box(30, 30), color::skin));
  // f / 10 counts the swings: f 1 gives 0 and -25 degrees, f 11 gives 1 and 25.
  for (int f = 1; f <= DONE; f += 10) hand.at(f, {-58, -20, 1, 1, (f / 10) % 2 ? 25.0 : -25.0});
  place("bubble",
        shape(captioned(Look::round(box(250, 70), color::white),
                        "Hi! Welcome to the clinic, doctor!", 16)),
        6)
      .at(6, {200, -60, 0.2, 0.2, 0, 0})
      .at(14, {200, -60});
  action(DONE, [this] {
    stop();
    // A side screen holds back only the music; Tolly goes on regardless, since the buttons wait
    // for her.
    if (!ClinovaIAP::statics.isRateScreen && !ClinovaIAP::statics.isParentScreen)
      Sounds::playMusic(Sounds::MUSIC_WELCOME);
    if (auto* tolly = ownerAs<tlyhi_73>(1)) tolly->gotoAndPlay("goback");
  });
}
