/*
 * Holds the goldfish as a clip of clips: the outer one stands on a labelled frame for each pose,
 * and the pose placed there runs its own timeline. Poses that lead somewhere call the scene from
 * that timeline, and the scene moves the outer clip, so getting better leads to the jump and
 * eating leads back to swimming. The toy in the ball game is read from a name the scene shares.
 */
#include "treatments/fish/FT1/patient/Mc_fishgold_12.hpp"

#include "treatments/fish/FT1/Step_FT1.hpp"
#include "treatments/fish/FT1/props/Props_FT1.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
using namespace art;
using rt::Look;
using S = SoundController_FT1;

struct PoseRow {
  const char* label;
  rt::Factory make;
  bool silencesJump;
};

const char* const kPoseCaptions[] = {"asleep", "shivering", "feeling fine", "drinking"};

void stopJump(const rt::DisplayObject& o) {
  tellScene(o, [](Step_FT1& s) { s.stopSound(S::SOUND_JUMP); });
}
}  // namespace

FishPose_FT1::FishPose_FT1(std::string caption, FishMood mood, int length, double sway,
                           double rise) {
  frames(length);
  mouseEnabled = false;
  mouseChildren = false;
  auto& body = place("body", picture(goldfishBody(mood, 140)));
  if (sway == 0 && rise == 0) {
    body.pos(0, 0);
  } else {
    body.at(1, {0, 0});
    // The body is farthest out halfway and back at the end, so a looping pose does not jump: for
    // length 40 the keys are 1, 20 and 40. The max keeps the middle key off frame 1, where a
    // length of 3 would put it; a moving pose needs at least those 3 frames. Rise is negated
    // because y grows downwards.
    body.at(std::max(2, length / 2), {sway, -rise});
    body.at(length, {0, 0});
  }
  place("caption", text(std::move(caption), {-90, 52, 180, 20}, {13, color::ink, true}));
}

Mc_fishgold_12::Mc_fishgold_12() {
  const PoseRow poses[] = {
      {"sleep", made<FishPose_FT1>(std::string(kPoseCaptions[0]), FishMood::Asleep, 1), true},
      {"shiver", made<FishPose_FT1>(std::string(kPoseCaptions[1]), FishMood::Sick, 4, 6.0), true},
      {"normal", made<FishPose_FT1>(std::string(kPoseCaptions[2]), FishMood::Calm, 40, 14.0, 6.0),
       true},
      {"takedrop", made<fishsick_26>(), true},
      {"drink", made<FishPose_FT1>(std::string(kPoseCaptions[3]), FishMood::Calm, 8, 0.0, 8.0),
       true},
      {"getnormal", made<fishfinepp_29>(), true},
      {"jump", made<fishfineppjump_31>(), false},
      {"eat", made<Fisheat_24>(), true},
      {"ballplay", made<fishplay_39>(), false},
  };
  frames(int(std::size(poses)));
  mouseEnabled = false;
  mouseChildren = false;
  for (int f = 1; f <= int(std::size(poses)); ++f) {
    const PoseRow& p = poses[f - 1];
    label(f, p.label);
    place("pose", p.make, f, f);
    // The flag is copied into the action because the table is local and gone by the time the frame
    // runs.
    action(f, [this, silences = p.silencesJump] {
      stop();
      if (silences) stopJump(*this);
    });
  }
}

fishsick_26::fishsick_26() : FishPose_FT1("mouth open for medicine", FishMood::Sick, END, 0, 10) {
  // The stop() keeps the pose from running round and reporting again if the scene leaves it in
  // place.
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_FT1& s) { s.showSwipeArrow(); });
  });
}

fishfinepp_29::fishfinepp_29() : FishPose_FT1("getting better", FishMood::Calm, END, 0, 12) {
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_FT1& s) { s.patientTo("jump"); });
  });
}

fishfineppjump_31::fishfineppjump_31()
    : FishPose_FT1("jumping for joy!", FishMood::Happy, END, 0, 60) {
  action(3, [this] { tellScene(*this, [](Step_FT1& s) { s.playEffects("jump"); }); });
  action(15, [this] { stopJump(*this); });
  // With no stop() here the pose runs round and reports once a pass, until the scene picks another
  // pose.
  action(END, [this] { tellScene(*this, [](Step_FT1& s) { s.afterLaugh(); }); });
}

Fisheat_24::Fisheat_24() : FishPose_FT1("eating", FishMood::Happy, END, 20, 4) {
  for (double x : {50.0, 70.0, 90.0})
    place("food", Look::ellipse(box(8, 8), 0x8D6E63)).at(1, {x, -90}).at(END, {x, 0});
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_FT1& s) { s.patientTo("normal"); });
  });
}

fishplay_39::fishplay_39() : FishPose_FT1("playing with the toy", FishMood::Happy, END, 30, 10) {
  place<ballani_41>("ball").at(1, {90, -40}).at(12, {110, -90}).at(END, {90, -40});
  for (int f : {5, 16})
    action(f, [this] { tellScene(*this, [](Step_FT1& s) { s.playEffects("ball"); }); });
  action(END, [this] { tellScene(*this, [](Step_FT1& s) { s.afterBallPlay(); }); });
}

ballani_41::ballani_41() {
  frames(9);
  mouseEnabled = false;
  mouseChildren = false;
  place<Toy_FT1>("inball");
  // The checks are three frames apart all round the 9-frame loop, so a new choice soon shows. A
  // name that is no label leaves the toy as it stands.
  for (int f : {1, 4, 7})
    action(f, [this] {
      auto in = childAs<rt::Clip>("inball");
      if (in && in->hasLabel(Step_FT1::toyName)) in->gotoAndStop(Step_FT1::toyName);
    });
}
