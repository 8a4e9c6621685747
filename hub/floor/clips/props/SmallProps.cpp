/*
 * Builds the photo frame, door, confetti, dustbin and stethoscope, and registers the prop symbols.
 * Door, confetti and dustbin share one pattern: the outer clip stops on whatever frame it is sent
 * to, and a run clip inside that frame plays and then moves its parent on. The door's opening run
 * also reports to the clinic day before the door closes again.
 */
#include "hub/GamePlay.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/floor/clips/props/FloorProps.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
rt::Factory pictureOf(rt::Look l, const char* caption, double size = 12) {
  return art::shape(art::captioned(std::move(l), caption, size));
}
}  // namespace

photoframe_738::photoframe_738() {
  using namespace art;
  frames(LAST);
  place("look", pictureOf(rt::Look::rect(box(60, 48), 0xFFF59D), "photo"))
      .at(1, {})
      .at(3, {0, 0, 1, 1, -10})
      .at(6, {0, 0, 1, 1, 10})
      .at(LAST, {});
  restAt(1);
  // The shake is played from frame 2 and ends here; going back to 1 keeps it from repeating.
  action(LAST, [this] {
    Sounds::stop(Sounds::SOUND_SHAKE3);
    gotoAndStop(1);
  });
}

Door_GamePlay::Door_GamePlay() {
  using namespace art;
  frames(3);
  label(3, "doorclose");
  place("look", pictureOf(rt::Look::rect({-34, -150, 68, 150}, 0xA1887F), "door", 14), 1, 1);
  place<dooropen_728>("doorRun", 2, 2);
  place<doorclose_729>("doorRun", 3, 3);
  for (int f = 1; f <= 3; ++f) action(f, [this] { stop(); });
}

// The panel is drawn from x 0 and shifted by -34, so narrowing it pulls it toward its left edge
// like a hinge. At 0.15 the 68 wide door is about 10 wide.
dooropen_728::dooropen_728() {
  using namespace art;
  frames(4);
  place("look", pictureOf(rt::Look::rect({0, -150, 68, 150}, 0xA1887F), "open", 14))
      .at(1, {-34, 0})
      .at(4, {-34, 0, 0.15, 1});
  action(4, [this] {
    stop();
    auto* door = parentClip();
    // The climb is run, door, background, floor, hence 3. afterDoorOpen() is called while the door
    // still stands open, and the closing run starts after it. Away from the floor neither happens
    // and the door stays open.
    if (auto* f = floor(3)) {
      f->day().afterDoorOpen();
      if (door) door->gotoAndStop("doorclose");
    }
  });
}

doorclose_729::doorclose_729() {
  using namespace art;
  frames(4);
  place("look", pictureOf(rt::Look::rect({0, -150, 68, 150}, 0xA1887F), "door", 14))
      .at(1, {-34, 0, 0.15, 1})
      .at(4, {-34, 0});
  action(4, [this] {
    stop();
    // Back on frame 1 the plain door takes the place of the panel, which has reached the same
    // position and size, so the change is not seen.
    if (auto* door = parentClip(); door && floor(3)) door->gotoAndStop(1);
  });
}

Confetti_GamePlay::Confetti_GamePlay() {
  frames(3);
  label(3, "blank");
  place<break_875>("burst", 2, 2);
  for (int f = 1; f <= 3; ++f) action(f, [this] { stop(); });
}

// Ten pieces fly out from one point while they turn and fade. The clip takes no pointer, so taps
// reach what lies beneath the burst.
break_875::break_875() {
  using namespace art;
  mouseEnabled = false;
  mouseChildren = false;
  frames(14);
  const std::uint32_t colors[] = {color::red, color::gold, color::blue, color::play, color::pink};
  for (int i = 0; i < 10; ++i) {
    // Spreads the pieces from -180 to 180 in steps of 40. Even ones end 80 up and odd ones 60
    // down: piece 0 lands at (-180, -80), piece 9 at (180, 60). The five colours are used twice.
    const double dx = -180 + 40.0 * i;
    place("bit" + std::to_string(i), shape(rt::Look::rect(box(10, 14), colors[i % 5])))
        .at(1, {0, 0})
        .at(14, {dx, (i % 2 ? 60.0 : -80.0), 1, 1, 90.0 * i, 0.3});
  }
  action(14, [this] {
    stop();
    Sounds::stop(Sounds::SOUND_CHEER);
    // The label is checked before the jump, so under a parent without "blank" the burst simply
    // stops on its last frame.
    if (auto* confetti = parentClip(); confetti && confetti->hasLabel("blank"))
      confetti->gotoAndStop("blank");
  });
}

Dustbin_GamePlay::Dustbin_GamePlay() {
  using namespace art;
  frames(4);
  label(3, "updated");
  label(4, "blank");
  place("look", pictureOf(rt::Look::round(box(34, 44), 0x90A4AE), "bin", 11), 1, 1);
  place<dustbinAppear_682>("appear", 2, 2);
  place("look", pictureOf(rt::Look::round(box(38, 48), 0x26A69A), "new bin", 11), 3, 3);
  for (int f = 1; f <= 4; ++f) action(f, [this] { stop(); });
}

// Grows the new bin to exactly the look of the dustbin's "updated" frame, so handing over to that
// frame shows no jump.
dustbinAppear_682::dustbinAppear_682() {
  using namespace art;
  frames(10);
  place("look", pictureOf(rt::Look::round(box(38, 48), 0x26A69A), "new bin", 11))
      .at(1, {0, 0, 0.1, 0.1})
      .at(10, {});
  action(10, [this] {
    stop();
    if (auto* bin = parentClip(); bin && bin->hasLabel("updated")) bin->gotoAndStop("updated");
  });
}

mc_stetscope_115::mc_stetscope_115() {
  using namespace art;
  frames(2);
  place("look", pictureOf(rt::Look::ellipse(box(40, 22), 0x78909C), "stethoscope", 9));
  action(1, [this] { stop(); });
  restAt(2);
}

// The list also names telephones, desk food and rocking props whose constructors live in other
// sources, along with the run clips inside them.
void registerPropSymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Mc_telephone_776, telphoneAll_777, sond_774, Mc_letterpad_770, burgger_763,
                 coffemachineanime_734, calnderpagerfalldoen_781, Mc_airoplane_788, flying_790,
                 Mc_toy_784, Mc_object_743, scooter_786, normalhorserocker_787, salinebottle_747,
                 oxizen_750, photoframe_738, dooropen_728, doorclose_729, break_875,
                 dustbinAppear_682, mc_stetscope_115);
}
