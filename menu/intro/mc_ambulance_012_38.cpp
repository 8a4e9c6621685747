/*
 * Drives the van across the road on a 100-frame timeline, with frame actions that work the siren
 * through the sound controller. Each pass asks the title screen at PARK whether the buttons are
 * out: if so the van stays, otherwise it drives on to frame 100 and loops to RUN. Starting the
 * siren or setting it to 40 or 100 first asks isFree.
 */
#include "menu/intro/mc_ambulance_012_38.hpp"

#include "menu/ClinovaIAP.hpp"
#include "menu/Welcome_ClinovaIAP.hpp"
#include "menu/intro/SirenLight_ClinovaIAP.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<ClinovaIAP>;

namespace {
void startSiren() {
  // Without a controller the siren is simply not started.
  if (auto* s = Sounds::controller()) s->startSiren();
}
}  // namespace

mc_ambulance_012_38::mc_ambulance_012_38() {
  using namespace art;
  using rt::Look;
  stop();
  frames(100);
  label(RUN, "run");
  place(
      "van",
      [] {
        auto van =
            std::make_shared<rt::Clip>();  // built when first shown, so the parts keep their poses
        van->place("body", Look::round({-95, -40, 150, 70}, color::white)).pos(0, 0);
        van->place("cab", Look::round({55, -25, 45, 55}, 0xE3F2FD)).pos(0, 0);
        van->place("stripe", captioned(Look::rect({-95, -5, 150, 14}, color::red), "AMBULANCE", 11,
                                       color::white));
        van->place("cross",
                   captioned(Look::rect({-40, -34, 26, 26}, color::white), "+", 26, color::red));
        van->place("wheelBack", Look::ellipse({-75, 18, 30, 30}, color::ink));
        van->place("wheelFront", Look::ellipse({50, 18, 30, 30}, color::ink));
        van->place<SirenLight_ClinovaIAP>("light").pos(-20, -46);
        return std::shared_ptr<rt::DisplayObject>(van);
      })
      .at(1, {-200, 398})
      .at(RUN, {-150, 398})
      .at(PARK, {175, 398})
      .at(40, {175, 398})
      .at(100, {1000, 398});

  action(8, [this] {
    if (isFree()) startSiren();
  });
  action(PARK, [this] {
    auto* s = screen();
    // With no title screen, or with the buttons still to come, the van drives on and asks again on
    // the next pass.
    if (!s || !s->buttonsOut()) return;
    stop();
    Sounds::stop(Sounds::SOUND_AMBULANCE);
    // The light would go on flashing on its own timeline; its frame 1 is the red lamp.
    if (auto light = childAs<rt::Clip>("van.light")) light->gotoAndStop(1);
  });
  action(44, [this] {
    if (isFree()) sirenLevel(40);
  });
  // No isFree check here, so the siren still drops to 0 when a side screen or a pause came up
  // during the pass. Over a free pass the levels run 40 at frame 44, 0 at 50, 40 at 63, 100 at 72
  // and 40 at 97.
  action(50, [this] { sirenLevel(0); });
  action(63, [this] {
    if (!isFree()) return;
    startSiren();
    sirenLevel(40);
  });
  action(72, [this] {
    if (!isFree()) return;
    startSiren();
    sirenLevel(100);
  });
  action(97, [this] {
    if (isFree()) sirenLevel(40);
  });
  action(100, [this] {
    if (auto* s = screen()) {
      // Only a title still waiting on frame 1 is started, so later passes leave one that is
      // playing or at rest alone.
      if (auto title = s->clip("gameName1"); title && title->currentFrame() == 1)
        title->gotoAndPlay(2);
    }
    gotoAndPlay(RUN);
  });
}

Welcome_ClinovaIAP* mc_ambulance_012_38::screen() const { return ownerAs<Welcome_ClinovaIAP>(1); }

bool mc_ambulance_012_38::isFree() {
  return !ClinovaIAP::statics.isRateScreen && !ClinovaIAP::statics.isParentScreen &&
         !ClinovaIAP::statics.Paused;
}

void mc_ambulance_012_38::sirenLevel(int level) {
  if (auto* s = Sounds::controller()) s->setSirenLevel(level);
}
