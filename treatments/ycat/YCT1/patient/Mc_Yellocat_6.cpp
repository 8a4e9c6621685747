/*
 * Builds the patient's timeline from a table: row i, a label with a factory, becomes frame 2 + i.
 * Moving the clip to a label swaps the `incat` child, stops there and lets the scene restore what
 * it shows. The two hit areas are placed without a frame range, so they do not change with the
 * pose.
 */
#include "treatments/ycat/YCT1/patient/Mc_Yellocat_6.hpp"

#include <functional>
#include <string>

#include "shell/art/Placeholder.hpp"
#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/patient/CatPoses_YCT1.hpp"

namespace {
using rt::Factory;

// Captures the arguments by value, because the factory may run after the caller's temporaries are
// gone.
template <class T, class... A>
Factory pose(A... args) {
  return [=] { return std::shared_ptr<rt::DisplayObject>(rt::make<T>(args...)); };
}

struct PoseRow {
  const char* label;
  Factory incat;
};
}  // namespace

Mc_Yellocat_6::Mc_Yellocat_6() {
  using art::box;
  const bool bubbles = true;
  const PoseRow poses[] = {
      {"sad", pose<CatIdle_YCT1>(std::string("sad"), bubbles)},
      {"tired", pose<CatIdle_YCT1>(std::string("tired"), bubbles)},
      {"laugh", pose<Yellowcat_laugh_YCT1>()},
      {"happy", pose<CatIdle_YCT1>(std::string("happy"), !bubbles)},
      {"normal", pose<CatIdle_YCT1>(std::string("normal"), !bubbles)},
      {"fishout", pose<Yellowcat_fishout_YCT1>()},
      {"fishnormal", pose<CatIdle_YCT1>(std::string("fishnormal"), !bubbles)},
      {"mouthdirty", pose<CatIdle_YCT1>(std::string("mouthdirty"), !bubbles)},
      {"sobbing", pose<CatIdle_YCT1>(std::string("sobbing"), bubbles)},
      {"drinksyrup", pose<Yellowcat_syrup_75>()},
      {"drinkmilk", pose<Yellowcat_milk_37>()},
      {"eatcake", pose<Yellowcat_EAT2_85>()},
      {"eaticecream", pose<Yellowcat_EAT1_83>()},
      {"playballon", pose<Yellowcat_balloon_91>()},
      {"playrattle", pose<Yellowcat_rattle_YCT1>()},
      {"playrat", pose<Yellowcat_toy_58>()},
  };
  constexpr int firstPose = 2;
  // Sixteen rows give 2 + 16 - 1 = 17 frames, so the last row, "playrat", lands on frame 17; a row
  // added to the table lengthens the clip by itself.
  const int total = firstPose + int(std::size(poses)) - 1;
  frames(total);

  // Before the curtain opens the cat waits as it came in.
  place("incat", pose<CatIdle_YCT1>(std::string("waiting"), bubbles), 1, 1);
  action(1, [this] { stop(); });
  for (int i = 0; i < int(std::size(poses)); ++i) {
    const int f = firstPose + i;
    label(f, poses[i].label);
    place("incat", poses[i].incat, f, f);
    // Looks the scene up when the frame is reached; without one the cat still stops in its pose.
    action(f, [this] {
      stop();
      if (auto* scene = sceneOf<Step_YCT1>(*this)) scene->setVisibility();
    });
  }
  // The mouth and the stomach, over every pose; never drawn.
  place("hit", rt::Look::forName("hit", {-40, -95, 80, 45}));
  place("hitstomch", rt::Look::forName("hitstomch", {-75, 0, 150, 90}));
}
