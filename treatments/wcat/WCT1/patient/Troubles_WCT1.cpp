/*
 * Draws the cat's troubles as small clips whose frame number is their state. The scene moves a
 * clip on when a tool has worked, and the clip plays its change and stops; the dirt and the
 * bandage then report back, which lets the scene count the work or go on. Apart from the bandage's
 * "snip" and colour, each look is called "look" or "puff", and where no look is placed, as on the
 * "blank" frames, nothing shows.
 */
#include "treatments/wcat/WCT1/patient/Troubles_WCT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/wcat/WCT1/Step_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

namespace {
using namespace art;
using rt::Look;

constexpr std::uint32_t smokeGrey = 0x9E9E9E;
constexpr std::uint32_t dirtBrown = 0x8D6E63;
constexpr std::uint32_t blisterPink = 0xFFAB91;
constexpr std::uint32_t burnRed = 0xE53935;
constexpr std::uint32_t foamWhite = 0xFAFAFA;
}  // namespace

smoke01pp_95::smoke01pp_95() {
  frames(5);
  label(5, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  Look puff = Look::ellipse(box(22, 16), smokeGrey);
  puff.fillAlpha = 0.6;
  place("puff", puff, 1, 4).at(1, {0, 0}).at(4, {0, -10, 1.3, 1.3});
  for (int f = 1; f <= 4; ++f) action(f, [this] { mouseEnabled = false; });
  // Jumping back from 4 keeps the loop within 1 to 4, so "blank" is reached only when the scene
  // sends the clip there.
  action(4, [this] { gotoAndPlay(1); });
  action(5, [this] { stop(); });
}

dirt_20::dirt_20() {
  frames(5);
  label(5, "blank");
  mouseChildren = false;
  const char* captions[] = {"dirt", "dirt", "a little"};
  // The spot shrinks as it is wiped: 26 by 19 at frame 1, 22 by 16 at frame 2 and 18 by 13 at
  // frame 3. Frame 4 has no look, so the spot is gone when it reports.
  for (int f = 1; f <= 3; ++f)
    place("look",
          captioned(Look::ellipse(box(30 - 4 * f, 22 - 3 * f), dirtBrown), captions[f - 1], 8), f,
          f);
  // Resting on 1 also marks the spot as unwiped: spongeRubbing takes only spots on frame 1, so one
  // already playing or finished is not started twice.
  action(1, [this] { stop(); });
  action(4, [this] {
    stop();
    const std::string mine = name;
    // The spot is on a body part of the pose, inside the patient, on the scene.
    if (auto* scene = ownerAs<Step_WCT1>(4)) {
      scene->setFlag("is" + mine);
      scene->afterDustRemove(mine);
    }
  });
  action(5, [this] { stop(); });
}

brunbbbl_28::brunbbbl_28() {
  frames(5);
  label(5, "blank");
  mouseChildren = false;
  mouseEnabled = false;  // the syringe is dropped on the blister's own area in the scene
  place("look", captioned(Look::ellipse(box(30, 30), blisterPink), "blister", 8), 1, 4)
      .at(1, {0, 0})
      .at(4, {0, 0, 0.4, 0.4});
  action(1, [this] { stop(); });
  // Without this stop the clip would run on into "blank"; here the blister stays in view at 0.4 of
  // its size, 12 across instead of 30.
  action(4, [this] { stop(); });
  action(5, [this] { stop(); });
}

burnspot_18::burnspot_18() {
  frames(3);
  label(3, "blank");
  mouseChildren = false;
  mouseEnabled = false;  // the ointment's tip is tested, not the finger
  place("look", captioned(Look::ellipse(box(22, 22), burnRed), "burn", 7), 1, 1);
  Look better = Look::ellipse(box(14, 14), 0xFFCDD2);
  place("look", better, 2, 2);
  // Every frame holds, as applyCream does the moving: it takes 0.5 off the alpha after a full set
  // of rubs, so a burn at 1 goes to 0.5, then 0, and only then to frame 2.
  stopAtEveryFrame(*this);
}

BigSpot_WCT1::BigSpot_WCT1() {
  frames(5);
  label(END, "end");
  label(5, "blank");
  mouseChildren = false;
  mouseEnabled = false;
  const char* captions[] = {"big burn", "big burn", "burn"};
  for (int f = 1; f <= 3; ++f)
    place("look", captioned(Look::round(box(72 - 8 * f, 50 - 5 * f), burnRed), captions[f - 1], 10),
          f, f);
  // At 74 by 50 the foam is larger than the burn at its biggest, 64 by 45 on frame 1, so it covers
  // the whole sore.
  place("look", captioned(Look::round(box(74, 50), foamWhite), "foam on", 10), END, END);
  stopAtEveryFrame(*this);
}

cat_stomch_bandage_30::cat_stomch_bandage_30() {
  frames(17);
  label(17, "blank");
  place("inb", made<BandageOnPatient>(96.0, 64.0, 11.0), 1, 16);
  place("snip", captioned(Look::round(box(80, 24), 0xECEFF1), "snip snip", 10), 2, 16)
      .at(2, {-40, -36})
      .at(16, {40, -36});
  action(1, [this] { stop(); });
  action(13, [this] {
    tellScene(*this, [](Step_WCT1& s) { s.stopSound(SoundController_WCT1::SOUND_SCISSOR); });
  });
  // The bandage is still drawn at 16; it disappears only when the clip goes to 17.
  action(16, [this] {
    stop();
    tellScene(*this, [](Step_WCT1& s) { s.afterScissor(); });
  });
  action(17, [this] { stop(); });
}
