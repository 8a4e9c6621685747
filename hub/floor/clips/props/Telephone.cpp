/*
 * Builds the desk telephone and the mobile, each a resting clip with a looping ringing clip inside
 * its "shake" frame. Stopping the outer clip does not stop the inner one, which goes on looping
 * and handles its own sound until the phone is moved to another frame.
 */
#include "hub/GamePlay.hpp"
#include "hub/floor/clips/props/FloorProps.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
rt::Factory phoneLook(const char* caption, std::uint32_t fill) {
  using namespace art;
  return shape(captioned(rt::Look::round(box(54, 34), fill), caption, 11));
}
}  // namespace

// A ringing phone is answered by a tap on it, so every frame keeps the children off the pointer.
Mc_telephone_776::Mc_telephone_776() {
  frames(UPDATED);
  label(1, "free");
  label(SHAKE, "shake");
  label(PICK, "pick");
  label(PICK1, "pick1");
  label(UPDATED, "updated");
  place("look", phoneLook("phone", 0xEF9A9A), 1, 1);
  place<telphoneAll_777>("ringing", SHAKE, SHAKE);
  place("look", phoneLook("(picked up)", 0xE0E0E0), PICK, PICK1);
  place("look", phoneLook("new phone", 0xCE93D8), UPDATED, UPDATED);
  // Leaving "shake" can cut the ringing loop short of its frame 30, where it would end the sound
  // itself, so coming back to "free" ends it here.
  restAt(1, [] { Sounds::stop(Sounds::SOUND_RING); });
  for (int f = SHAKE; f <= UPDATED; ++f) restAt(f);
}

// No action stops this clip, so it starts over after frame 30. The cue comes at 11, amid the
// swings, and the sound is cut at 30, which leaves frames 1 to 10 of each pass quiet.
telphoneAll_777::telphoneAll_777() {
  frames(30);
  place("look", phoneLook("ring ring!", 0xEF9A9A))
      .at(1, {})
      .at(5, {0, 0, 1, 1, -12})
      .at(10, {0, 0, 1, 1, 12})
      .at(15, {});
  action(11, [this] { cue(2, "ring"); });
  action(30, [] { Sounds::stop(Sounds::SOUND_RING); });
}

Mobile_GamePlay::Mobile_GamePlay() {
  frames(4);
  label(2, "shake");
  label(3, "updated");
  label(4, "blank");
  place("look", phoneLook("mobile", 0x90CAF9), 1, 1);
  place<sond_774>("ringing", 2, 2);
  place("look", phoneLook("smartphone", 0x64B5F6), 3, 3);
  // Resting on all four frames keeps the mobile on its "shake" frame while the clip inside it
  // loops.
  for (int f = 1; f <= 4; ++f) restAt(f);
}

// The sound started on the last frame carries over into the next pass and is cut at 22, so frames
// 22 to 37 are the pause between buzzes. On the first pass nothing here starts it before frame 38.
sond_774::sond_774() {
  frames(38);
  place("look", phoneLook("buzz buzz!", 0x90CAF9)).at(1, {}).at(19, {4, 0}).at(38, {});
  action(22, [] { Sounds::stop(Sounds::SOUND_MOBILE); });
  action(38, [this] {
    if (floor(2)) Sounds::play(Sounds::SOUND_MOBILE);  // away from the floor it rings silently
  });
}
