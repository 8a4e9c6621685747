#include "heroine/poses/StillPoses.hpp"

#include "heroine/Tolly_Dressup.hpp"
#include "heroine/poses/PoseParts.hpp"
#include "heroine/wardrobe/WardrobeTable.hpp"
#include "shell/PetResults.hpp"
#include "shell/art/Placeholder.hpp"

using namespace pose;
using rt::Look;

namespace {

// A load key names its pet by what comes before "treatment1" or "treatment2".
constexpr std::size_t TREATMENT_SUFFIX = 10;

// The lift's pet: one label per load key and one per cured pet ("patientycathappy").
rt::Factory liftPet() {
  std::vector<poseart::FramedLook> looks;
  std::vector<std::pair<int, std::string>> labels;
  int frame = 1;
  looks.push_back(
      {frame++, art::captioned(Look::ellipse(art::box(60, 44), art::color::cream), "pet", 10)});
  for (std::string_view pet : PET_KEYS) {
    for (const char* which : {"treatment1", "treatment2"}) {
      std::string key = std::string(pet) + which;
      labels.emplace_back(frame, key);
      looks.push_back({frame++, art::captioned(Look::ellipse(art::box(60, 44), 0xFFCC80),
                                               std::string(petName(pet)), 10)});
    }
    std::string happy = "patient" + std::string(pet) + "happy";
    labels.emplace_back(frame, happy);
    looks.push_back({frame++, art::captioned(Look::ellipse(art::box(60, 44), 0xA5D6A7),
                                             std::string(petName(pet)) + " :)", 10)});
  }
  return poseart::framedPicture(std::move(looks), std::move(labels));
}

// The pet shows the cured look of the lift's patient when it is cured, else its load key.
// A key that names no pet or no label leaves the pet as it is.
void showLiftPet(PoseClip& p) {
  auto pet = p.childAs<rt::Clip>("pet");
  const std::string& treatment = heroine::currentTreatment();
  if (!pet || treatment.size() <= TREATMENT_SUFFIX) return;
  std::string key = treatment.substr(0, treatment.size() - TREATMENT_SUFFIX);
  std::string happy = "patient" + key + "happy";
  if (heroine::patientHappy(key) && pet->hasLabel(happy))
    pet->gotoAndStop(happy);
  else if (pet->hasLabel(treatment))
    pet->gotoAndStop(treatment);
}

}  // namespace

TY_Normal_335::TY_Normal_335() : PoseClip(1) { script(1, {mouth("normal")}); }

TY_Laugh1copy_338::TY_Laugh1copy_338() : PoseClip(8, {.leftArm = 40, .rightArm = 40}) {
  script(1, {mouth("laugh")});
}

TY_Normalallpet_99::TY_Normalallpet_99() : PoseClip(1, {.leftArm = 100, .rightArm = 100}) {
  place("pet", liftPet()).pos(0, -10);
  script(1, {mouth("normal"), showLiftPet});
}

TY_wowdrees_437::TY_wowdrees_437()
    : PoseClip(21, {.leftArm = 30, .rightArm = 30, .legs = false, .outfit = false}) {
  script(1, {mouth("laugh")});
  script(3, {eyes(8), mouth("normal")});
  script(5, {eyesFrom(8), mouth("laugh")});
  script(17, {eyes(40), mouth("laugh")});
  script(19, {eyes(8), mouth("normal")});
  script(21, {halt, eyes(1), [](PoseClip& p) {
                if (auto* figure = p.figure(); figure && figure->hasLabel("normal"))
                  figure->gotoAndStop("normal");
              }});
}

TY_phonetalk::TY_phonetalk() : PoseClip(1, {.rightArm = -165, .holds = "phone"}) {}
TY_normal1::TY_normal1() : PoseClip(1, {.leftArm = 5, .rightArm = 5}) {}
TY_tool4::TY_tool4()
    : PoseClip(1, {.rightArm = 70, .holds = std::string(wardrobe::toolWords(4))}) {}
TY_standing::TY_standing() : PoseClip(1) {}
