// The heart: the ultrasound searched over the chest until the weak heart is found, then the
// heal cream dropped on it opens the heart close-up, where it is rubbed on three spots.

#include "rt/text_field.hpp"
#include "treatments/wcat/WCT1/Step_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

namespace {
void lightTo(const Step_WCT1& s, const char* light, int frame) {
  if (auto l = s.clip(light)) l->gotoAndStop(frame);
}
}  // namespace

// ---- Ultrasound ----

// The tip lights the light it is over; the third move over the heart's red light finds it.
// Blue and green come first where areas overlap.
void Step_WCT1::startScanning() {
  if (!markShows("ultramachine", "blank")) return;
  promptOff();
  if (heldOver("hitbluelight", "dghit")) {
    lightTo(*this, "bluelight", 2);
    lightTo(*this, "greenlight", 1);
    lightTo(*this, "redlight", 1);
    return;
  }
  if (heldOver("hitgreenlight", "dghit")) {
    lightTo(*this, "greenlight", 2);
    lightTo(*this, "bluelight", 1);
    lightTo(*this, "redlight", 1);
    return;
  }
  if (!heldOver("hitredlight", "dghit") || ++findCount != FINDS) return;
  if (auto arrow = clip("fanArrow")) arrow->gotoAndStop(1);
  lightTo(*this, "redlight", 2);
  lightTo(*this, "bluelight", 1);
  lightTo(*this, "greenlight", 1);
  if (auto screen = child("ultrasoundmachine")) screen->visible = false;
  if (auto rate = child("ratemachine")) rate->visible = true;
  if (auto text = childAs<rt::TextField>("ratemachine.rateTempTxt")) text->text = "10";
  removeDragObject();
  finishTool("ultramachine");
  unlock("healcream");
  if (auto icon = iconOf("healcream")) icon->gotoAndPlay("shake");
  playEffects("found");
  playEffects("scanstop");
  playEffects("moniter");
  playEffects("fastbeat");
}

// ---- Heal cream ----

void Step_WCT1::dropHealCream() {
  if (!heldOver("hitredlight")) return;
  promptOff();
  stopSound(SoundController_WCT1::SOUND_MONITER);
  handTo(1);
  removeDragObject();
  if (auto icon = iconOf("healcream")) icon->gotoAndStop(1);  // hidden until the close-up shows it
  heartZoom.open(*this);
}

// Each rub over a spot counts; the fifth heals the spot under the tip. A healed spot counts
// no more, so three different spots heal the heart.
void Step_WCT1::applyHealCream() {
  for (int i = 1; i <= HEART_SPOTS; ++i) {
    if (!dragObject) return;
    const std::string path = "zoomPanel.inpanel.heart.inheart.heartspt" + std::to_string(i);
    auto spot = clip(path);
    if (!spot || spot->currentFrame() != 1 || !heldOver(path, "dghit")) continue;
    dragObject->gotoAndStop(2);
    ++heartspotrubTimer;
    disarmGlow();
    clearGlow();
    if (heartspotrubTimer >= HEART_RUBS) {
      heartspotrubTimer = 0;
      armGlow(5);
      spot->alpha -= 1;
    }
    if (spot->alpha > 0) continue;
    spot->gotoAndStop(2);
    starAt(*spot);
    if (++heartspotCount < HEART_SPOTS) continue;
    park("hitredlight");
    isHealCreamActDone = true;
    if (auto heart = zoom("inpanel.heart.inheart")) heart->gotoAndStop(2);
    if (auto text = childAs<rt::TextField>("ratemachine.rateTempTxt")) text->text = "85";
    playEffects("slowbeat");
    heartZoom.close(*this);
    removeDragObject();
    return;
  }
}

void Step_WCT1::afterZoomPanel() {
  if (currentZoomObject == "healcream" || currentZoomObject == "healcream1") {
    if (auto icon = iconOf("healcream")) icon->visible = true;
    heartspotCount = 0;
    if (isHealCreamActDone) {
      stopSound(SoundController_WCT1::SOUND_SLOWBEAT);
      stopSound(SoundController_WCT1::SOUND_FASTBEAT);
      playEffects("laugh");
      catTo("happy");
      finishTool("healcream");
      lightTo(*this, "redlight", 1);
      if (auto rate = child("ratemachine")) rate->visible = false;
    } else {
      playEffects("moniter");
    }
  }
  removeDragObject();  // the close-up has given "menu" back, from its own state only
}
