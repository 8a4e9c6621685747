/*
 * Builds the dog as a clip with one pose a frame, in which a label picks both the frame and the
 * factory of its "indog" child. Entering a frame stops the clip there and tells Step_DT2, which
 * ends sounds that do not belong to the pose and lays the state of the ear on the new copy of the
 * dog. The animated poses and the water report back through tellScene at a chosen frame, and those
 * calls drive the treatment on. The ears and their spots hold only pictures under fixed names, by
 * which the scene can find them.
 */
#include "treatments/dog/DT2/patient/Mc_Dogear_6.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/dog/DT2/patient/Layout_DT2.hpp"
#include "treatments/dog/DT2/props/Props_DT2.hpp"
#include "treatments/dog/DT2/sound/SoundController_DT2.hpp"
#include "treatments/framework/TargetNumber.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
using namespace art;
using namespace layout_dt2;
using rt::Look;
using S = SoundController_DT2;
constexpr std::uint32_t fur = 0xD7A86E;
constexpr std::uint32_t furDark = 0xA1887F;
constexpr std::uint32_t earPink = 0xF8BBD0;

// The dog is a picture: presses go through it to nothing, and tools are tested on its bounds.
void still(rt::Clip& c) {
  c.mouseEnabled = false;
  c.mouseChildren = false;
}

}  // namespace

// The picture spans frame 1 only, so going to "blank" hides the spot while the clip stays in place
// under its name.
EarSpot_DT2::EarSpot_DT2(std::string caption, unsigned fill, double w, double h) {
  frames(2);
  label(2, "blank");
  still(*this);
  place("look", captioned(Look::round(box(w, h), fill), caption, 8, color::white), 1, 1);
  stopAtEveryFrame(*this);
}

waxxkcopy_25::waxxkcopy_25() {
  frames(GONE);
  label(GONE, "blank");
  for (int f = 1; f < GONE; ++f) {
    Look look = captioned(Look::ellipse(box(72, 50), 0xC9A227), f == 1 ? "ear wax" : "wax", 9);
    // Frame 1 is opaque (1.0 - 0.17 * 0); frame 5, the last with a picture, has 1.0 - 0.17 * 4 =
    // 0.32.
    look.fillAlpha = 1.0 - 0.17 * (f - 1);  // fainter with each frame rubbed away
    place("look", look, f, f);
  }
  action(1, [this] {
    stop();
    mouseChildren = false;
  });
  // Stopping on each frame keeps the wax at the stage it was rubbed to; it fades no further until
  // it is moved on from outside.
  for (int f = 2; f <= GONE; ++f) action(f, [this] { stop(); });
}

// Waits on frame 1 until it is played from 2. The empty frame 6 lies past the stop at SUCKED, so
// playing never reaches it: it is there to be gone to directly, for a copy of the ear whose water
// is already out.
water_dog_9::water_dog_9() {
  frames(SUCKED + 1);
  label(SUCKED + 1, "blank");
  place("look", captioned(Look::ellipse(box(70, 44), 0x4FC3F7), "water", 9), 1, 1);
  // Sucked out: the pool shrinks frame by frame.
  place("look", captioned(Look::ellipse(box(70, 44), 0x4FC3F7), "slurp!", 9), 2, SUCKED)
      .at(2, {0, 0, 0.9, 0.9})
      .at(SUCKED, {0, 0, 0.2, 0.2});
  action(1, [this] {
    stop();
    mouseChildren = false;
  });
  // The stop comes first, so the clip rests here and reports the removal once for each time it is
  // played.
  action(SUCKED, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.afterWaterRemove(); });
  });
  action(SUCKED + 1, [this] { stop(); });
}

DogEar1_DT2::DogEar1_DT2() {
  still(*this);
  place("shape", captioned(Look::ellipse(box(220, 270), earPink), "", 10));
  place("canal", Look::ellipse(box(110, 150), 0xF48FB1));
  for (int i = 0; i < 3; ++i)
    place("germ" + n(i + 1), made<EarSpot_DT2>(std::string("germ"), 0x558B2F, 44.0, 32.0))
        .pos(germsInEar1[i].x, germsInEar1[i].y);
  place<waxxkcopy_25>("wax").pos(waxAt.x, waxAt.y);
  place<water_dog_9>("water").pos(waterAt.x, waterAt.y);
  for (int i = 0; i < 4; ++i)
    place("scratch" + n(i + 1), made<EarSpot_DT2>(std::string("scratch"), 0xC62828, 40.0, 22.0))
        .pos(scratchesAt[i].x, scratchesAt[i].y);
  for (int i = 0; i < 6; ++i)
    place("dust" + n(i + 1), made<EarSpot_DT2>(std::string(""), 0x8D6E63, 12.0, 10.0))
        .pos(dustInEar[i].x, dustInEar[i].y);
  stop();
}

DogEar2_DT2::DogEar2_DT2() {
  still(*this);
  place("shape", Look::ellipse(box(90, 170), furDark));
  // Numbering goes on from the left ear's three germs: i = 0 gives germ4 and i = 1 gives germ5, so
  // a germ's name is unique across both ears.
  for (int i = 0; i < 2; ++i)
    place("germ" + n(i + 4), made<EarSpot_DT2>(std::string("germ"), 0x558B2F, 44.0, 32.0))
        .pos(germsInEar2[i].x, germsInEar2[i].y);
  stop();
}

namespace {
// One copy of the dog: its collar, body, head and both ears.
void placeDog(rt::Clip& c) {
  c.place("body", Look::ellipse({-60, 60, 240, 110}, fur));
  c.place("shendi", captioned(Look::round(box(230, 50), 0x42A5F5), "collar", 10))
      .pos(shendiAt.x, shendiAt.y);
  c.place("head", captioned(Look::ellipse(box(190, 170), fur), "", 10)).pos(headAt.x, headAt.y);
  c.place("nose", Look::ellipse(box(34, 24), 0x3E2723)).pos(headAt.x + 50, headAt.y + 25);
  c.place("eye", Look::ellipse(box(18, 18), 0x3E2723)).pos(headAt.x + 20, headAt.y - 20);
  c.place<DogEar2_DT2>("ear2").pos(ear2At.x, ear2At.y);
  c.place<DogEar1_DT2>("ear1").pos(ear1At.x, ear1At.y);
}
}  // namespace

// The caption is placed even without the dog, so a pose that draws its own dog still says what it
// does. A single-frame pose is stopped; a longer one is left running and loops, so an action that
// a derived pose adds fires again on each round.
DogPose_DT2::DogPose_DT2(std::string caption, int total, bool withDog) {
  frames(total);
  still(*this);
  if (withDog) placeDog(*this);
  place("caption", captioned(Look::round(box(240, 24), color::white), "Dog: " + caption, 12))
      .pos(60, -150);
  if (total == 1) stop();
}

// Reports at frame 8 of 10 and does not stop, so afterLaugh is called once a loop for as long as
// the pose is shown.
Dogbark_60::Dogbark_60() : DogPose_DT2("barks, woof!", 10) {
  place("woof", captioned(Look::round(box(70, 24), color::white), "woof!", 12))
      .at(1, {200, -100})
      .at(10, {210, -115});
  action(8, [this] { tellScene(*this, [](Step_DT2& s) { s.afterLaugh(); }); });
}

Doghappyear_50::Doghappyear_50() : DogPose_DT2("happy, wags", 10) {
  place("ha", captioned(Look::round(box(70, 24), color::white), "yay!", 12))
      .at(1, {200, -100})
      .at(10, {200, -115});
  action(7, [this] { tellScene(*this, [](Step_DT2& s) { s.afterLaugh(); }); });
}

// One clip serves two labels: "wait" takes the default caption, "waitback" passes its own. It
// reports through afterLaugh, as the bark and the happy pose do.
Dogithcing_59::Dogithcing_59(std::string caption) : DogPose_DT2(std::move(caption), 12) {
  place("itch", captioned(Look::round(box(80, 24), color::white), "itchy!", 12))
      .at(1, {200, -100})
      .at(12, {210, -110});
  action(9, [this] { tellScene(*this, [](Step_DT2& s) { s.afterLaugh(); }); });
}

// Reports to laughPassed, not to afterLaugh as the other looping poses do, so the scene can tell a
// laugh from them.
Doglaugh_63::Doglaugh_63() : DogPose_DT2("laughs, ha ha!", 10) {
  place("ha", captioned(Look::round(box(70, 24), color::white), "ha ha!", 12))
      .at(1, {200, -100})
      .at(10, {200, -115});
  action(7, [this] { tellScene(*this, [](Step_DT2& s) { s.laughPassed(); }); });
}

// Runs by itself from frame 1, its picture narrowing from 0.8 to 0.2 of its width to look like a
// turn.
headphon_52::headphon_52() {
  frames(3);
  still(*this);
  place("dog", captioned(Look::ellipse(box(200, 180), fur), "the dog turns round…", 12), 1, 3)
      .at(1, {0, 0, 0.8, 1})
      .at(3, {0, 0, 0.2, 1});
  action(3, [this] {
    stop();
    // Both calls share one visit to the scene so that their order is fixed: afterDogReturn runs
    // while the dog is still on the turning pose, and only then is the patient sent to "laugh".
    tellScene(*this, [](Step_DT2& s) {
      s.afterDogReturn();
      s.patientTo("laugh");
    });
  });
}

Mc_Dogear_6::Mc_Dogear_6() {
  using namespace dog_poses_dt2;
  frames(POSES);
  still(*this);
  // The dog with its toy: the toy at its head, and its tune in the caption.
  const auto toyPose = [](const std::string& label) -> rt::Factory {
    // A pose label is matched to a toy by its item, so the spelling in dog_poses_dt2::labels and
    // in props_dt2::toys must agree. The toy is captured by value, which leaves the factory
    // independent of the loop.
    for (const props_dt2::Toy& toy : props_dt2::toys)
      if (label == toy.item)
        return [toy] {
          auto p =
              rt::make<DogPose_DT2>("plays with the " + std::string(toy.caption) + " ♪", 1, true);
          p->place("toy", fittedCaption(Look::round(box(100, 60), toy.fill), toy.caption, 12))
              .pos(235, -100);
          return std::shared_ptr<rt::DisplayObject>(p);
        };
    // An empty factory for a label that is no toy. The twelve FD_ labels all find one, so a new
    // pose needs either its own branch below or an entry in toys.
    return {};
  };
  // Frames count from 1 and the labels from 0: frame 3 takes labels[2], "toungue", which is what
  // TONGUE stands for. A label moved in the list moves its frame, and the frame numbers tested
  // below must follow.
  for (int f = 1; f <= POSES; ++f) {
    const std::string l = dog_poses_dt2::labels[f - 1];
    label(f, l);
    rt::Factory pose;
    if (l == "normalback")
      pose = made<DogPose_DT2>(std::string("turned away, ear sore"), 1, true);
    else if (l == "sad")
      pose = made<DogPose_DT2>(std::string("ear hurts"), 1, true);
    else if (l == "toungue")
      pose = made<DogPose_DT2>(std::string("tongue out, ah!"), 1, true);
    else if (l == "happy")
      pose = made<Doghappyear_50>();
    else if (l == "laugh")
      pose = made<Doglaugh_63>();
    else if (l == "wait")
      pose = made<Dogithcing_59>();
    else if (l == "waitback")
      pose = made<Dogithcing_59>(std::string("turned away, scratches"));
    else if (l == "returnback")
      pose = [] {
        // The pose is built without the dog because headphon_52 draws the turning one; with both,
        // two dogs would show.
        auto p = rt::make<DogPose_DT2>(std::string("turns back to you"), 1, false);
        p->place<headphon_52>("turn");
        return std::shared_ptr<rt::DisplayObject>(p);
      };
    else if (l == "bark")
      pose = made<Dogbark_60>();
    else if (l == "pain")
      pose = made<DogPose_DT2>(std::string("ouch, it hurts!"), 1, true);
    else if (l == "normal")
      pose = made<DogPose_DT2>(std::string("rests"), 1, true);
    else
      pose = toyPose(dog_poses_dt2::labels[f - 1]);
    // The same name is used on all frames, one frame each, so "indog" always means the pose now
    // shown.
    place("indog", pose, f, f);
    action(f, [this, f] {
      stop();
      tellScene(*this, [f](Step_DT2& s) {
        // The tongue sound loops, so it would go on under the next pose if the other frames did
        // not end it.
        if (f != TONGUE) s.stopSound(S::SOUND_TONGUEEXP);
        // Frames 1, 8, 9 and 10 are "normalback", "bark", "waitback" and "pain", where a laugh
        // still sounding would not fit.
        if (f == 1 || (f >= 8 && f <= 10)) s.stopSound(S::SOUND_LAUGH);
        // The turn-back pose has no ears to lay the state on. The others hold a fresh dog with its
        // full set of germs, wax and scratches, which would reappear without this call.
        if (f != TURN_BACK) s.setVisibility();
      });
    });
  }
}
