/*
 * Builds the tank and what lives in it: the fish in its poses, the marks on its body and wing,
 * three toy places, and three food portions with their stroking hints. The clips hold pictures and
 * timing, while the scene moves them by child path and frame label, so names such as "body.cut1"
 * or "blank" are part of the contract with it. Frame actions carry news back through tellScene:
 * the end of a jump, an eaten portion, a toy's finished run. Fish pictures of every size share one
 * marks table, scaled by width.
 */
#include "treatments/fish/FT2/patient/Mc_fishtank2_7.hpp"

#include <algorithm>

#include "shell/art/Placeholder.hpp"
#include "treatments/fish/FT2/Step_FT2.hpp"
#include "treatments/fish/FT2/patient/FishMarks_FT2.hpp"
#include "treatments/fish/FT2/props/Props_FT2.hpp"
#include "treatments/fish/FT2/props/Toys_FT2.hpp"
#include "treatments/fish/FT2/sound/SoundController_FT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/PatientPoses.hpp"

namespace {
using namespace art;
using namespace layout_ft2;
using rt::Look;

constexpr std::uint32_t spotRed = 0xC62828;
constexpr std::uint32_t scratchPink = 0xE57373;
constexpr std::uint32_t cutRed = 0xB71C1C;

// A stopped clip that takes no pointer; the fish's body and wing use it to hold their marks.
std::shared_ptr<rt::Clip> still() {
  auto c = rt::make<rt::Clip>();
  c->mouseEnabled = false;
  c->mouseChildren = false;
  c->stop();
  return c;
}

// A toy's picture: frame 1 the place's own picture (or nothing when `ownAt` is 2), then one frame
// a toy, labelled by its name.
rt::Factory toyPicture(std::string own, int ownAt) {
  return [own, ownAt] {
    auto c = rt::make<rt::Clip>();
    // With ownAt 1 the own picture is on frame 1 and the toys start at frame 2; with ownAt 2 frame
    // 1 stays empty, the own picture is on 2 and the toys start at 3.
    const int first = ownAt + 1;
    c->frames(ownAt + int(toys_ft2::TOYS.size()));
    c->place("look", captioned(Look::round(box(70, 44), 0xB2DFDB), own, 10), ownAt, ownAt);
    for (std::size_t i = 0; i < toys_ft2::TOYS.size(); ++i) {
      const auto& t = toys_ft2::TOYS[i];
      const int f = first + int(i);
      // The label is the toy's name, so the chosen toyName can be used directly as the frame to go
      // to.
      c->label(f, std::string(t.name));
      c->place("look", fittedCaption(Look::round(box(70, 44), t.fill), std::string(t.caption), 11),
               f, f);
    }
    c->mouseEnabled = false;
    c->mouseChildren = false;
    stopAtEveryFrame(*c);
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

// Rising bubbles, one keyed row a bubble.
void placeBubbles(rt::Clip& c, int last) {
  for (int i = 0; i < 3; ++i)
    c.place("bubble" + std::to_string(i + 1), Look::ellipse(box(10, 10), color::white))
        .at(1, {-20.0 + 20 * i, -10, 1, 1, 0, 0.9})
        .at(last, {-20.0 + 20 * i, -60, 1, 1, 0, 0.1});
}
}  // namespace

// ---- The marks and the pictures of the fish ----

FishMark_FT2::FishMark_FT2(Kind kind, double k, bool withCaption) {
  mouseEnabled = false;  // the tools look under the pointer: the marks take no press
  mouseChildren = false;
  const auto cap = [withCaption](Look l, const char* words) {
    return withCaption ? fittedCaption(std::move(l), words, 10) : l;
  };
  switch (kind) {
    case Kind::Spot:
      frames(2);
      place("look", cap(Look::ellipse(box(20 * k, 20 * k), spotRed), "spot"), 1, 1);
      break;
    case Kind::Scratch: {
      // The scratch has one frame more than the other marks: full, half faded, then blank, for a
      // cleaning that goes in two halves.
      frames(3);
      place("look", cap(Look::round(box(44 * k, 10 * k), scratchPink), "scratch"), 1, 1);
      Look half = cap(Look::round(box(44 * k, 10 * k), scratchPink), "scratch");
      half.fillAlpha = 0.5;
      place("look", half, 2, 2);
      break;
    }
    case Kind::Cut:
      frames(2);
      place("look", cap(Look::round(box(30 * k, 12 * k), cutRed), "cut"), 1, 1);
      break;
  }
  // "blank" is the last frame whatever the kind: 2 for a spot or cut, 3 for the scratch. Code that
  // clears a mark can therefore use the label without knowing the kind.
  label(totalFrames(), "blank");
  stopAtEveryFrame(*this);
}

FishPicture_FT2::FishPicture_FT2(art::FishMood mood, double width, std::string caption, int wobble,
                                 bool closeUp) {
  // Table positions are for a fish 160 wide. At width 320, k is 2 and spot1 at (-30, -20) lands at
  // (-60, -40).
  const double k = width / 160.0;
  const bool captions = closeUp;
  mouseEnabled = false;
  mouseChildren = false;
  frames(std::max(1, wobble));
  // Look, body and wing all go through this with the same keys, so the marks stay on the fish
  // while it shakes. A wobble of 6 keys frames 1, 3 and 6 at -3k, +3k and -3k; ending where it
  // began lets the loop repeat without a jump.
  const auto shake = [this, k, wobble](rt::PlacedChild& p, double x, double y) {
    p.pos(x, y);
    if (wobble > 1)
      p.at(1, {x - 3 * k, y}).at(wobble / 2, {x + 3 * k, y}).at(wobble, {x - 3 * k, y});
  };
  shake(place("look", art::picture(art::goldfishBody(mood, width))), 0, 0);
  // The factories capture by value, so they do not depend on this constructor's locals when they
  // are run.
  auto body = [k, captions, closeUp] {
    auto b = still();
    for (const fish_marks::Mark& m : fish_marks::body)
      b->place(m.name, made<FishMark_FT2>(m.kind, k, captions)).pos(m.x * k, m.y * k);
    // Only the close-up fish carries a bandage, laid at the cut's own position; applyBandage looks
    // it up as "body.inbandage".
    if (closeUp)
      b->place("inbandage", made<FishBandage_FT2>(34 * k, 16 * k, 9.0))
          .pos(fish_marks::cut.x * k, fish_marks::cut.y * k);
    return std::shared_ptr<rt::DisplayObject>(b);
  };
  shake(place("body", body), 0, 0);
  auto wing = [k, captions] {
    auto w = still();
    w->place("spot3", made<FishMark_FT2>(FishMark_FT2::Kind::Spot, k * 0.8, captions));
    return std::shared_ptr<rt::DisplayObject>(w);
  };
  shake(place("wing", wing), fish_marks::wing.x * k, fish_marks::wing.y * k);
  if (!caption.empty())
    place("caption", fittedCaption(Look::round(box(200, 22), color::white), caption, 12))
        .pos(0, -80 * k);
  // A wobble of 0 gives one stopped frame; a shaking picture is left playing.
  if (wobble <= 1) stop();
}

// ---- The tank fish ----

Mc_fishgold2_34::Mc_fishgold2_34() {
  using art::FishMood;
  const double w = fishWidth;
  const PatientPose poses[] = {
      {"normal", made<FishPicture_FT2>(FishMood::Calm, w, std::string("Goldfish"), 0, false)},
      {"shiver",
       made<FishPicture_FT2>(FishMood::Sick, w, std::string("Goldfish: ouch, it hurts"), 6, false)},
      {"eat", made<FishPicture_FT2>(FishMood::Happy, w, std::string("Goldfish: yum!"), 0, false)},
      {"jump", made<fishfineppjump_65>()},
  };
  // Frames follow the order of the table: 1 normal, 2 shiver, 3 eat, 4 jump. Any pose but the jump
  // silences the jump's sound.
  placePoses(*this, "infish", poses, [](TreatmentStep& s, int f) {
    if (f <= 3) s.stopSound(SoundController_FT2::SOUND_FISHJUMP);
    if (f == 1 || f == 4) s.setVisibility();
  });
}

fishfineppjump_65::fishfineppjump_65() {
  frames(LAST);
  mouseEnabled = false;
  mouseChildren = false;
  // The jump wraps its picture one level deeper than the other poses, so the marks are reached
  // through "infish.infish1" while it plays.
  place("infish1", made<FishPicture_FT2>(art::FishMood::Happy, fishWidth,
                                         std::string("Goldfish: jumps for joy!"), 0, false))
      .at(1, {0, 0})
      .at(8, {0, -45})
      .at(LAST, {0, 0});
  action(2, [this] { tellScene(*this, [](Step_FT2& s) { s.playEffects("jump"); }); });
  action(LAST, [this] { tellScene(*this, [](Step_FT2& s) { s.afterFishJump(); }); });
}

// ---- Food ----

fishfood_84::fishfood_84() {
  // Frame 1 is empty and at rest. dropFood stops the clip with the portion showing, and feed plays
  // it on from frame 3, where the portion sinks and shrinks until frame 8.
  frames(EATEN);
  mouseChildren = false;  // the hover names the place itself
  place("portion", captioned(Look::ellipse(box(56, 30), 0xA1887F), "food", 11), WAITING, 8)
      .at(WAITING, {0, 0})
      .at(3, {0, 0})
      .at(8, {0, 30, 0.3, 0.3, 0, 0.3});
  action(1, [this] { stop(); });
  action(WAITING, [this] { mouseChildren = false; });
  action(EATEN, [this] {
    stop();
    mouseChildren = false;
    // The clip passes its own name, which the scene uses to find this place again under "tank.".
    tellScene(*this, [this](Step_FT2& s) { s.afterFoodDrop(name); });
  });
}

SwipeHand::SwipeHand() {
  constexpr int last = 13;
  frames(last);
  label(1, "blank");
  label(2, "hint");
  mouseEnabled = false;
  mouseChildren = false;
  place("finger", captioned(Look::round(box(96, 24), color::white), "stroke me ☝", 10), 2, last)
      .at(2, {-24, 0})
      .at(last, {24, 0});
  action(1, [this] { stop(); });
  // Jumping back to 2 instead of 1 keeps the hint looping; it ends only when someone sends the
  // clip to "blank".
  action(last, [this] { gotoAndPlay(2); });
}

// ---- Toys ----

oxizen_22::oxizen_22(std::string own) {
  frames(LAST);
  mouseEnabled = false;
  mouseChildren = false;
  place("intoy1", toyPicture(std::move(own), 1));
  placeBubbles(*this, LAST);
  // The bubbles rise once, then the clip stops and sends the fish into its jump.
  action(LAST, [this] {
    stop();
    tellScene(*this, [](Step_FT2& s) { s.patientTo("jump"); });
  });
}

shinplaa_13::shinplaa_13() {
  frames(LAST);
  mouseEnabled = false;
  place("sparkle", captioned(Look::ellipse(box(40, 40), color::gold), "✨", 14))
      .at(1, {0, 0, 0.4, 0.4})
      .at(LAST, {0, 0, 1.2, 1.2, 0, 0.4});
  action(LAST, [this] {
    stop();
    visible = false;
    // The sparkle drives the house: the house waits on frame 1 and goes to its toy frame when the
    // sparkle has run once.
    if (auto* house = dynamic_cast<rt::Clip*>(parent())) house->gotoAndStop(3);
  });
}

Oxizenhouse_21::Oxizenhouse_21() {
  frames(3);
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(Look::round(box(74, 50), 0xD7CCC8), "little house", 10));
  place<shinplaa_13>("shine", 1, 2).pos(0, -10);
  place("intoy", toyPicture("little house", 2), 3, 3).pos(0, -4);
  action(1, [this] { stop(); });
  // The toy's picture exists only on this frame, so the house picks the toy itself from the shared
  // toyName. With "null" or an unknown name it shows its own picture on frame 2.
  action(3, [this] {
    stop();
    auto toy = childAs<rt::Clip>("intoy");
    if (!toy) return;
    const std::string& chosen = Step_FT2::toyName;
    if (chosen != "null" && toy->hasLabel(chosen))
      toy->gotoAndStop(chosen);
    else
      toy->gotoAndStop(2);
  });
}

// Frame 1 is empty until afterToyPanel sends the place to frame 2. The parameter hides the
// inherited place(), hence the this-> in the calls below.
ToyPlace_FT2::ToyPlace_FT2(int place) {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  if (place == 2)
    this->place<Oxizenhouse_21>("house", 2, 2);
  else
    this->place("intoy", made<oxizen_22>(std::string(place == 1 ? "pebbles" : "seaweed")), 2, 2);
  stopAtEveryFrame(*this);
}

// ---- The tank ----

Mc_fishtank2_7::Mc_fishtank2_7() {
  place("look", art::picture(art::fishTank(tankW, tankH)));
  for (int i = 0; i < 3; ++i)
    place("toy" + std::to_string(i + 1), made<ToyPlace_FT2>(i + 1)).pos(toyAt[i].x, toyAt[i].y);
  place<Mc_fishgold2_34>("fish").pos(0, 5);
  // Food and hint share a number from 1 to 3, which dropFood derives from the drop area's index;
  // the hint sits 30 below its portion.
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    place("food" + n, made<fishfood_84>()).pos(foodAt[i].x, foodAt[i].y);
    place("arr" + n, made<SwipeHand>()).pos(foodAt[i].x, foodAt[i].y + 30);
  }
  action(1, [this] {
    stop();
    for (int i = 1; i <= 3; ++i)
      if (auto a = childAs<rt::Clip>("arr" + std::to_string(i))) a->gotoAndStop("blank");
  });
}
