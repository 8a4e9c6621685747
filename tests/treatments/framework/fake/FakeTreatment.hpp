#pragma once
// A small treatment through which the framework is tested once: four tools in two trays (a
// towel dropped on the patient, which unlocks the pills; cotton rubbed on it, with a looping
// sound while it is held; pills dropped on it; a lens tapped to open a close-up where two germs
// are tapped away), one overlay (the zoom
// panel) and the close-up frame. It stands in for a real treatment as the shell's "DT1", and
// it is the template a new treatment starts from.

#include <functional>
#include <memory>

#include "shell/sound/SoundControllerBase.hpp"
#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/Overlay.hpp"

class SoundController_FKT : public SoundControllerBase {
 public:
  static constexpr int MUSIC_INGAME1 = 0;
  enum : int {
    SOUND_CLICK,
    SOUND_STAR,
    SOUND_DROP,
    SOUND_LEVELUP,
    SOUND_SMILY,
    SOUND_TOLLYP1,
    SOUND_TOLLYH1,
    SOUND_TOLLYH2,
    SOUND_TOLLYH3,
    SOUND_TOLLYS1,
    SOUND_TOLLYS2,
    SOUND_TOLLYS3,
    SOUND_TOLLYST1,
    SOUND_TOLLYST2,
    SOUND_POPUP,
    SOUND_SNEEZE,
    SOUND_RUB,  // the cotton's rub, a loop while the cotton is on the finger
  };
  SoundController_FKT();
};

class Step_FKT : public TreatmentStep {
 public:
  static constexpr int RUBS = 10;
  static constexpr int GERMS = 2;
  // `adjust` changes the settings before the art is made (a test's shifted frames).
  explicit Step_FKT(const std::function<void(TreatmentSettings&)>& adjust = {});
  void setInitState() override;
  void afterCurtainOpen() override;

  int rubCount = 0;
  int rests = 0;  // times the dog came back to rest after its laughs
  void afterLaughs() override { ++rests; }
  // The input guards a test closes.
  bool refusePress = false, refuseMove = false, refuseRelease = false;
  bool canPress() override { return !refusePress; }
  bool canMove() override { return !refuseMove; }
  bool canRelease() override { return !refuseRelease; }
  // The close-up: its two germs, counted from 0 each time it opens.
  Overlay zoom;
  int germsGone = 0;
  void tapGerm(const std::string& name);
  // The dog's meal, played inside its "eat" pose (a step pose: patientTo("eat")).
  static constexpr int MEAL_FRAMES = 6;
  int meals = 0;
  void afterMeal();

 private:
  void dropTowel();
  void rubCotton();
  void dropPills();
};

class FKT : public TreatmentModuleOf<FKT, SoundController_FKT, Step_FKT> {};
