// The ear drops, mixed in the drop panel's glass in its order and given at the ear in three
// drops; then the music toy chosen from its panel, which the dog plays with to the end.

#include "shell/sound/SoundControllerBase.hpp"
#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/dog/DT2/sound/SoundController_DT2.hpp"

namespace {
using S = SoundController_DT2;
const char* const kPanelTwins[] = {"Dgreentube", "Dpinktube", "Dbluetube", "Dorangebottle",
                                   "Dpurplebottle"};
}  // namespace

// ---- The mixing ----

void Step_DT2::openDropPanel() {
  auto bottle = iconOf("eardrop");
  if (isEarDropActDone || busy || !bottle || bottle->currentFrame() != 1) return;
  currentZoomObject = "eardrop";
  isWait = false;
  dropPanel.open(*this);
}

void Step_DT2::dropPanelOpened() {
  playEffects("highlight");
  glass.offerFirst(*this);
  dropPanel.opened(*this);
}

// Closed before the glass had finished, the mix is lost: the bottle stays empty.
void Step_DT2::stopMixing() {
  disarmGlow();
  if (auto g = clip("dropPanel.inpanel.glass")) g->stop();
  if (currentZoomObject != "eardrop") isDropReady = false;
}

void Step_DT2::afterdropPanel() {
  isClickable = false;
  stopSound(S::SOUND_POUR);
  if (currentZoomObject == "eardrop") {
    isWait = true;
    if (isDropReady)
      if (auto bottle = iconOf("eardrop")) bottle->gotoAndStop(2);
  }
  handTo(1);
  for (const char* twin : kPanelTwins)
    if (holding(twin)) removeDragObject();
}

// ---- The drops ----

void Step_DT2::afterDrop() { earDrops.fell(*this); }

void Step_DT2::afterEarDrops() {
  busy = false;
  isEarDropActDone = true;
  if (auto bottle = iconOf("eardrop")) {
    bottle->gotoAndStop(2);
    bottle->visible = true;
  }
  setMark("eardrop", "check");
  playEffects("laugh");
  patientTo("happy");
  playStarAnim();
}

// ---- The music toy ----

void Step_DT2::openToyPanel() { foodPanel.open(*this); }

void Step_DT2::selectMusicItem(const std::string& name) {
  foodName = name;
  if (auto slot = clip("tray.intray.headphone"); slot && slot->hasLabel(name))
    slot->gotoAndStop(name);
  foodPanel.close(*this);
}

void Step_DT2::dropHeadphone() {
  if (!heldOver(settings.patient)) return;
  if (SoundControllerBase* c = sounds()) c->stopMusic(S::MUSIC_INGAME1);
  busy = true;
  patientTo(foodName);
  playEffects(foodName);  // the toy's tune, looping until the report stops every effect
  removeDragObject();
  if (auto tray = clip("tray")) tray->gotoAndPlay("goback");
  foodName = "null";
  endPlay();
}
