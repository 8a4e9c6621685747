// The camera on the dress-up screen: Tolly drawn without the screen's buttons, category bar,
// item panels and cursor hand, with the game's title, into the snapshot panel the floor uses
// too; saving writes a copy to the photo roll. While the picture is taken and shown (isImage)
// Tolly's tool poses are silent, and her idle reactions wait.

#include <array>
#include <string_view>

#include "dressup/Dressup_GamePlay.hpp"
#include "hub/GamePlay.hpp"
#include "hub/camera/SnapshotCamera.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/SWCClass.hpp"
#include "shell/kit/ModuleSounds.hpp"
#include "shell/kit/TapTable.hpp"

namespace {
using Sounds = ModuleSounds<GamePlay>;

// Kept off the picture: the camera, Random and back buttons, the category bar, both item
// panels and the cursor hand.
constexpr std::array<std::string_view, 7> kOffThePicture{
    "btnSnap", "btnRandom", "btnBack", "iconPanel", "panel1", "panel2", "bighand"};

void click() { Sounds::play(Sounds::SOUND_CLICK); }
SWCClass* shellOf(const Dressup_GamePlay& s) { return s.ownerAs<SWCClass>(2); }

const TapTable<Dressup_GamePlay> kCameraPresses{
    {"btnSnap",
     [](Dressup_GamePlay& s) {
       GamePlay::statics.isPopUp = true;
       s.isWait = false;
       s.playEffects("camera");
       s.takeImage();
     }},
    {"btnSnapClose",
     [](Dressup_GamePlay& s) {
       auto panel = s.clip("snapPanel");
       if (!panel || panel->currentFrame() != 2) return;
       click();
       s.closeSnapshot();
     }},
    {"BtnSave",
     [](Dressup_GamePlay& s) {
       click();
       s.GameState_Dressup = "cameraImgPopup";
       s.saveImage();
     }},
    {"btnImgSave",
     [](Dressup_GamePlay& s) {
       s.GameState_Dressup = "cameraPopup";
       click();
       if (auto note = s.clip("imgSave")) note->gotoAndStop(snapshot::NOTE_HIDDEN);
     }},
    {"BtnShare",
     [](Dressup_GamePlay& s) {
       click();
       if (auto* shell = shellOf(s)) shell->sendGenericMessageWithImage();
     }},
    {"BtnEmail",
     [](Dressup_GamePlay& s) {
       click();
       if (auto* shell = shellOf(s)) shell->sendImageEmail();
     }},
};
}  // namespace

bool Dressup_GamePlay::cameraPress(const std::string& name) {
  return kCameraPresses.run(*this, name);
}

bool Dressup_GamePlay::snapshotShown() const { return GameState_Dressup != "menu"; }

void Dressup_GamePlay::takeImage() {
  isImage = true;
  setPera();
  // The title is on the picture, as on the floor's, and only there.
  if (auto title = clip("gameName")) title->gotoAndStop(1);
  getImage();
  GameState_Dressup = "cameraPopup";
  resetPera();
  Sounds::stop(Sounds::SOUND_HELPDRESSUP);
}

void Dressup_GamePlay::getImage() {
  jData = snapshot::drawScreen(*this);
  auto panel = clip("snapPanel");
  if (!panel) return;
  panel->gotoAndStop(2);  // in its own place among the screen's children
  snapshot::showInPanel(*panel, jData);
}

void Dressup_GamePlay::saveImage() {
  const bool saved = jData && snapshot::addToPhotoRoll(*this, *jData);
  if (auto note = clip("imgSave"))
    note->gotoAndStop(saved ? snapshot::NOTE_SAVED : snapshot::NOTE_NOT_SAVED);
}

void Dressup_GamePlay::setPera() { snapshot::setShown(*this, kOffThePicture, false); }

void Dressup_GamePlay::resetPera() {
  snapshot::setShown(*this, kOffThePicture, true);
  if (auto title = clip("gameName")) title->gotoAndStop("blank");
}

void Dressup_GamePlay::closeSnapshot() {
  if (auto panel = clip("snapPanel")) panel->gotoAndStop(1);  // its frame 1 clears isImage
  resetPera();
  isWait = true;
  responseTime = 0;
  GameState_Dressup = "menu";
  GamePlay::statics.isPopUp = false;
}
