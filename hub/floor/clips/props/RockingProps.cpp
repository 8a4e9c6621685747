/*
 * Implements the horse and the saline stand as one five-frame prop whose moving frames hold a
 * separate run clip. Outside code moves the prop to frame 2 or 4; the run then plays by itself and
 * at its last frame sends the prop back to rest. Reaching rest also silences the shaking sound, so
 * a run that never finishes leaves it to others to stop.
 */
#include "hub/GamePlay.hpp"
#include "hub/floor/clips/props/FloorProps.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
template <class Run>
rt::Factory run() {
  return [] { return std::shared_ptr<rt::DisplayObject>(rt::make<Run>()); };
}
rt::Factory propLook(const char* caption, std::uint32_t fill) {
  using namespace art;
  return shape(captioned(rt::Look::round(box(56, 70), fill), caption, 12));
}
}  // namespace

//   frame  1 plain look at rest   2 its run   3 "updated" at rest   4 its run   5 "blank"
RockingProp::RockingProp(const char* plain, const char* upgraded, rt::Factory plainRun,
                         rt::Factory upgradedRun) {
  frames(5);
  label(3, "updated");
  label(5, "blank");
  place("look", propLook(plain, 0xFFCC80), 1, 1);
  // The run in frame 2 has to return the prop to 1 and the one in frame 4 to 3; a swapped pair
  // would change the prop's look after a shake.
  place("run", std::move(plainRun), 2, 2);
  place("look", propLook(upgraded, 0xFFB74D), 3, 3);
  place("run", std::move(upgradedRun), 4, 4);
  restAt(1, [] { Sounds::stop(Sounds::SOUND_SHAKE1); });
  openAt(2);
  restAt(3, [] { Sounds::stop(Sounds::SOUND_SHAKE1); });
  openAt(4);
  restAt(5);
}

Mc_toy_784::Mc_toy_784()
    : RockingProp("horse", "rocker", run<scooter_786>(), run<normalhorserocker_787>()) {}

Mc_object_743::Mc_object_743()
    : RockingProp("saline", "oxygen", run<salinebottle_747>(), run<oxizen_750>()) {
  using namespace art;
  // The base constructor has already set up the five frames by now, so this adds to a finished
  // timeline.
  place("salinebottle1", shape(rt::Look::rect({-6, -50, 12, 14}, color::blue))).pos(0, 0);
}

// Leans one way after a third of the run and the other way after two thirds. For a length of 11
// the keys fall on frames 1, 4, 8 and 11; for 7 on 1, 3, 5 and 7. A length of at least 4 keeps the
// four keys on separate frames.
RockingRun::RockingRun(int length, int restFrame, const char* caption) {
  using namespace art;
  frames(length);
  place("look", shape(captioned(rt::Look::round(box(56, 70), 0xFFCC80), caption, 12)))
      .at(1, {})
      .at(length / 3 + 1, {0, 0, 1, 1, -14})
      .at(2 * length / 3 + 1, {0, 0, 1, 1, 14})
      .at(length, {});
  action(length, [this, restFrame] {
    stop();
    // Moving the prop also leaves the frame that holds this run, so it comes last. Without a
    // parent clip the run just stays on its final frame.
    if (auto* prop = parentClip()) prop->gotoAndStop(restFrame);
  });
}
