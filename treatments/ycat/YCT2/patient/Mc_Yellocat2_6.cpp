/*
 * Builds the patient as a clip with one frame for each row of a pose table. A jump to a label
 * lands on that pose's frame, whose action halts there, ends the shiver sound and has the scene
 * put the treatment's results on the new pose. Row order is frame order, so "shiver" must stay
 * first to keep its sound.
 */
#include "treatments/ycat/YCT2/patient/Mc_Yellocat2_6.hpp"

#include <functional>

#include "treatments/ycat/YCT2/Art_YCT2.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/patient/CatPoses_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"

namespace {

struct Pose {
  const char* label;
  rt::Factory clip;
};

// Poses by frame. The last three are in the art but no step of this treatment uses them.
const Pose kPoses[] = {
    {"shiver", made<CatPose_YCT2>(std::string("shivering"), 6)},
    {"sneeze1", made<Yellowcat_shinkcopy_41>()},
    {"sneeze", made<Yellowcat_shink_40>()},
    {"sardi", made<Yellowcat_surdi_26>()},
    {"sad", made<CatPose_YCT2>(std::string("unwell"), 1)},
    {"normal", made<CatPose_YCT2>(std::string("healthy"), 1)},
    {"relax", made<Yellowcat_relax_38>()},
    {"laugh", made<Yellowcat_Happy2_34>()},
    {"eatpills", made<Yellowcat_tblet_42>()},
    {"drinksoup", made<CatPose_YCT2>(std::string("drinks soup"), 1)},
    {"cry", made<CatPose_YCT2>(std::string("crying"), 1)},
    {"sleep", made<CatPose_YCT2>(std::string("asleep"), 1)},
    {"yawn", made<CatPose_YCT2>(std::string("yawning"), 1)},
};
}  // namespace

Mc_Yellocat2_6::Mc_Yellocat2_6() {
  const int total = int(std::size(kPoses));
  frames(total);
  for (int f = 1; f <= total; ++f) {
    const Pose& p = kPoses[f - 1];
    label(f, p.label);
    // Each pose clip lives on its own frame under the same name, so the scene finds the current
    // one as "incat".
    place("incat", p.clip, f, f);
    action(f, [this, f] {
      stop();
      Step_YCT2* scene = sceneOf<Step_YCT2>(*this);
      // Without a scene around it the patient still stops, but has no results to show.
      if (!scene) return;
      if (f != 1) scene->stopSound(SoundController_YCT2::SOUND_SHIVER);
      scene->setVisibility();
    });
  }
  place("hit", hitArea(200, 250)).pos(0, -40);
}
