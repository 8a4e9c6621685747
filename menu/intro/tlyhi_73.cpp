/*
 * Pops Tolly up, halts at GREET and leaves the timing to the greeting clip, which plays her on
 * from "goback" so that she slides right, fades out and hands over.
 */
#include "menu/intro/tlyhi_73.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/Welcome_ClinovaIAP.hpp"
#include "menu/intro/TY_hi_74.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<ClinovaIAP>;

tlyhi_73::tlyhi_73() {
  using namespace art;
  stop();
  frames(END);
  label(GOBACK, "goback");
  label(END, "end");
  place("tolly", picture(tollyFigure()), 2, HANDOVER)
      .at(2, {0, 0, 0.1, 0.1, 0, 0})
      .at(10, {0, 0, 1.3, 1.3})
      .at(GREET, {0, 0, 1.2, 1.2})
      .at(GOBACK, {0, 0, 1.2, 1.2})
      .at(HANDOVER, {325, 10, 1, 1, 0, 0});
  // The greeting is placed on frame 13 alone: it plays its 110 frames while this clip is stopped
  // there, and goes when she moves on.
  place<TY_hi_74>("greeting", GREET, GREET);

  action(7, [] { Sounds::play(Sounds::SOUND_APPEAR1); });
  action(GREET, [this] {
    stop();
    // A side screen mutes the voice but does not shorten the wait.
    if (!ClinovaIAP::statics.isRateScreen && !ClinovaIAP::statics.isParentScreen)
      Sounds::play(Sounds::SOUND_WELCOMEDOCTOR);
  });
  action(HANDOVER, [this] {
    auto* screen = ownerAs<Welcome_ClinovaIAP>(1);
    if (!screen) return;
    if (auto tolly = screen->clip("welTolly1")) tolly->gotoAndPlay(2);
    if (auto buttons = screen->clip("btn_Game")) buttons->gotoAndPlay(2);
  });
  action(END, [this] {
    stop();
    // Cuts the voice begun at GREET if it is still sounding.
    Sounds::stop(Sounds::SOUND_WELCOMEDOCTOR);
  });
}
