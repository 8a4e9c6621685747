// The cold: the blanket, the thermometer, the tissue, the nasal spray, the ear drops, the pills.

#include <algorithm>

#include "rt/stage.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"

namespace {
constexpr double parkedX = -1000;

// Where the nasal spray stands for its first and second spray.
struct SprayPlace {
  double x, y, rotation;
  const char* arrow;
};
constexpr SprayPlace kSprayPlaces[Step_YCT2::SPRAYS] = {
    {417.75, 252.7, 12.2, "arr1"},
    {449.5, 251.95, -18.6924, "arr2"},
};
}  // namespace

// ---- Blanket ----

void Step_YCT2::dropBlanket() {
  if (isBlanketDrop || !heldOver("cat.hit")) return;
  busy = true;
  handTo(1);
  isBlanketActDone = true;
  playEffects("bedshit");
  clip("blanket1")->gotoAndStop("openblanket");
  removeDragObject();
}

void Step_YCT2::afterBlanketOpen() {
  patientTo(isPillActDone && isSprayActDone ? "relax" : "sad");
  clip("blanket1")->gotoAndStop(2);
}

void Step_YCT2::rubWrinkles() {
  auto wrinkles = clip("blanket1.inblanket.wrinkles");
  if (!wrinkles) return;
  if (++rubTimer >= WRINKLE_MOVES) {
    rubTimer = 0;
    wrinkles->alpha -= 1;
  }
  if (wrinkles->alpha > 0) return;
  promptOff();
  handTo(1);
  isBlanketDrop = true;
  clip("blanket1")->gotoAndStop("blank");
  busy = false;
  finishTool("blanket");
  playEffects("catlaugh");
  patientTo("laugh");
}

// ---- Thermometer ----

void Step_YCT2::dropThermometer() {
  if (!heldOver("cat.hit")) return;
  promptOff();
  busy = true;
  handTo(1);
  clip("thermometer1")->gotoAndStop(1);
  isCheckTemp = true;
  removeDragObject();
}

void Step_YCT2::thermometerTimers() {
  if (isCheckTemp && ++tempCount >= TEMP_WAIT) {
    tempCount = 0;
    isCheckTemp = false;
    playEffects("thermometer");
    clip("thermometer1")->gotoAndPlay(2);
  }
  if (isThermometer && ++thermoCount >= NORMAL_HOLD) {
    thermoCount = 0;
    isThermometer = false;
    clip("thermometer1")->gotoAndPlay("goback");
  }
}

void Step_YCT2::afterTemperatureCheck() {
  promptOn();
  isClickable = false;
  busy = false;
  const bool first = markShows("thermometer", "blank");
  finishTool("thermometer");
  if (first && !isSprayActDone && !isPillActDone) patientTo("sneeze");
  clip("thermometer1")->gotoAndStop("blank");
}

// ---- Tissue ----

void Step_YCT2::afterNoseClean() {
  isNoseClean = true;
  busy = false;
  removeDragObject();
  // The first time only: the star, the nasal spray's turn and a laugh. The icon stays one
  // frame on, as it was while the tissue was out.
  const bool first = markShows("tissue", "blank");
  finishTool("tissue");
  if (!first) return;
  unlock("nasal");
  playEffects("catlaugh");
  patientTo("laugh");
}

// ---- Nasal spray ----

void Step_YCT2::dropSpray() {
  if (isSprayActDone || !heldOver("hitnose")) return;
  promptOff();
  busy = true;
  handTo(1);
  const SprayPlace& at = kSprayPlaces[std::min(sprayCount, SPRAYS - 1)];
  ++sprayCount;
  auto spray = clip("spray");
  spray->gotoAndStop(1);
  spray->visible = true;
  clip(at.arrow)->gotoAndPlay(1);
  spray->x = at.x;
  spray->y = at.y;
  spray->rotation = at.rotation;
  removeDragObject();
}

void Step_YCT2::pumpSpray() {
  playEffects("spray");
  clip("arr1")->gotoAndStop("blank");
  clip("arr2")->gotoAndStop("blank");
  clip("spray")->gotoAndStop(2);
}

void Step_YCT2::afterPump() {
  busy = false;
  patientTo("sardi");
  afterNoseSpray();
  if (auto spray = clip("spray"); spray && spray->currentFrame() != 3) spray->gotoAndStop("blank");
}

void Step_YCT2::afterNoseSpray() {
  if (auto icon = iconOf("nasal")) icon->visible = true;
  if (sprayCount < SPRAYS) return;
  isSprayActDone = true;
  // The second spray earns the star; its mark is "blank" since the tissue opened it.
  const bool starred = markShows("nasal", "blank");
  setMark("nasal", "check");
  auto spray = clip("spray");
  spray->visible = false;
  spray->x = parkedX;
  busy = false;
  if (starred) playStarAnim();
  playEffects("catlaugh");
  patientTo("laugh");
}

// ---- Ear drops ----

// ---- Pills ----

void Step_YCT2::givePills() {
  if (!heldOver("cat.hit")) return;
  busy = true;
  promptOff();
  playEffects("eat");
  patientTo("eatpills");
  ++pillCount;
  removeDragObject();  // the icon stays one frame on: one pill fewer
  if (pillCount < PILLS) return;
  pillCount = 0;
  if (markShows("pills", "blank")) {
    isPillActDone = true;
    playStarAnim();
    busy = true;  // the star frees the scene; the pill is still being eaten
  }
  if (auto icon = iconOf("pills")) icon->gotoAndStop(1);
  setMark("pills", "check");
}

void Step_YCT2::afterPill() {
  busy = false;
  if (isPillActDone) {
    playEffects("catpos");
    patientTo("laugh");
  } else {
    restPose();
  }
}
