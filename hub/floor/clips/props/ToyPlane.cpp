/*
 * Shows the toy plane at rest, in flight and landed. The flight is a child clip that lives on the
 * plane's FLIGHT frame: it tells the floor of its take-off and landing, then sends its parent
 * plane to "updated". The plane looks up the floor one owner up, the flight two.
 */
#include "hub/GamePlay.hpp"
#include "hub/floor/clips/props/FloorProps.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
rt::Factory planeLook(const char* caption) {
  using namespace art;
  return shape(captioned(rt::Look::round(box(70, 26), 0x4FC3F7), caption, 12));
}
}  // namespace

Mc_airoplane_788::Mc_airoplane_788() {
  frames(BLANK);
  label(UPDATED, "updated");
  label(BLANK, "blank");
  place("look", planeLook("toy plane"), 1, 1);
  place<flying_790>("flight", FLIGHT, FLIGHT);
  place("look", planeLook("toy plane"), UPDATED, UPDATED).pos(0, 0);
  // At rest the plane stands behind everything but the floor's bottom child.
  restAt(1, [this] {
    Sounds::stop(Sounds::SOUND_PLANE);
    if (auto* f = floor(1)) f->lookups().floor().setChildIndex(this, 1);
  });
  openAt(FLIGHT);
  restAt(UPDATED);
  restAt(BLANK);
}

flying_790::flying_790() {
  frames(LANDS);
  place("look", planeLook("whoosh!"))
      .at(1, {})
      .at(14, {-120, -160, 1, 1, -15})
      .at(27, {160, -200, 1, 1, 10})
      .at(LANDS, {});
  action(TAKES_OFF, [this] {
    auto* f = floor(2);
    if (!f) return;
    f->playEffects("plane");
    // The plane's sound has already played by here; a busy floor, a fight or an absent figure
    // skips only the laugh.
    if (f->state().busy || f->state().isFight || !f->figure()) return;
    f->playEffects("laugh");
    f->tollyTo("planelaugh");
    f->planeLaugh();
  });
  action(LANDS, [this] {
    stop();
    if (auto* f = floor(2)) f->afterPlaneLaugh();
    // The label check leaves alone a parent clip that has no "updated" frame.
    if (auto* plane = parentClip(); plane && plane->hasLabel("updated"))
      plane->gotoAndStop("updated");
  });
}
