// The camera on the waiting room: the floor drawn without its buttons and HUD, with the
// game's title, into the snapshot panel; saving writes a copy to the photo roll.

#include <array>

#include "hub/camera/SnapshotCamera.hpp"
#include "hub/floor/Step_GamePlay.hpp"

namespace {
// Kept off the picture: the settings button (with its menu), the rating badge, the heart bar
// and the notepad icon.
constexpr std::array<std::string_view, 4> kOffThePicture{"btn_Setting", "nameHud", "hud",
                                                         "writingpad"};
}  // namespace

void Step_GamePlay::takeImage() {
  setPera();
  gotoStop("gameName", 1);  // the title is on the picture only
  getImage();
  resetPera();
  setStaticTolly();
}

void Step_GamePlay::getImage() {
  jData = snapshot::drawScreen(*this);
  auto panel = clip("snapPanel");
  if (!panel) return;
  panel->gotoAndStop(2);
  toFront("snapPanel");
  snapshot::showInPanel(*panel, jData);
}

void Step_GamePlay::saveImage() {
  const bool saved = jData && snapshot::addToPhotoRoll(*this, *jData);
  gotoStop("imgSave", saved ? snapshot::NOTE_SAVED : snapshot::NOTE_NOT_SAVED);
  toFront("imgSave");
}

void Step_GamePlay::setPera() { snapshot::setShown(*this, kOffThePicture, false); }

void Step_GamePlay::resetPera() {
  snapshot::setShown(*this, kOffThePicture, true);
  gotoStop("gameName", "blank");
}
