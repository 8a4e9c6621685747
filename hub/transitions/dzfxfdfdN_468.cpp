/*
 * Moves a sky, a sun and a moon through 31 frames and ties the sounds and the end of the interlude
 * to certain frames. The actions work only while the new-day screen is the direct owner; anywhere
 * else the clip runs silently and just stops at its last frame.
 */
#include "hub/transitions/dzfxfdfdN_468.hpp"

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/transitions/NewDay_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

namespace {
using Sounds = ModuleSounds<GamePlay>;

}  // namespace

dzfxfdfdN_468::dzfxfdfdN_468() {
  using namespace art;
  stop();
  frames(LAST);
  // The last value fades the sky to 0.2 at frame 14 and back to 1 at 27, letting the screen's
  // night colour through.
  place("sky", rt::Look::rect({0, 0, 800, 480}, color::sky))
      .at(1, {0, 0})
      .at(8, {0, 0, 1, 1, 0, 1})
      .at(14, {0, 0, 1, 1, 0, 0.2})
      .at(27, {0, 0, 1, 1, 0, 1});
  place("sun", shape(captioned(rt::Look::ellipse(box(90, 90), color::gold), "Sun", 16)))
      .at(1, {120, 380})
      .at(8, {400, 90})
      .at(14, {700, 600})
      .at(27, {120, 380})
      .at(LAST, {400, 90});
  place("moon", shape(captioned(rt::Look::ellipse(box(70, 70), color::cream), "Moon", 14)), 8, 27)
      .at(8, {100, 600})
      .at(18, {400, 100})
      .at(27, {700, 600});
  // The owner is looked up when an action runs, because the clip has no parent yet during
  // construction.
  auto here = [this] { return ownerAs<NewDay_GamePlay>(1); };
  action(5, [here] {
    if (here()) Sounds::play(Sounds::SOUND_MORNING);
  });
  action(8, [here] {
    if (!here()) return;
    Sounds::stop(Sounds::SOUND_MORNING);
    Sounds::play(Sounds::SOUND_NIGHT);
  });
  action(27, [here] {
    if (!here()) return;
    Sounds::play(Sounds::SOUND_MORNING);
    Sounds::stop(Sounds::SOUND_NIGHT);
  });
  action(LAST, [this, here] {
    stop();
    if (auto* screen = here()) screen->afterAnimComplete();
  });
}
