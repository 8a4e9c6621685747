#include "hub/camera/FloorCamera.hpp"

#include <array>

#include "hub/camera/SnapshotCamera.hpp"

namespace {
// Kept off the picture: the settings button (with its menu), the rating badge, the heart bar
// and the notepad icon.
constexpr std::array<std::string_view, 4> kOffThePicture{"btn_Setting", "nameHud", "hud",
                                                         "writingpad"};
}  // namespace

void FloorCamera::takeImage() {
  setPera();
  floor_.gotoStop("gameName", 1);  // the title is on the picture only
  getImage();
  resetPera();
  owner_.setStaticTolly();
}

void FloorCamera::getImage() {
  jData = snapshot::drawScreen(floor_.floor());
  auto panel = floor_.clip("snapPanel");
  if (!panel) return;
  panel->gotoAndStop(2);
  floor_.toFront("snapPanel");
  snapshot::showInPanel(*panel, jData);
}

void FloorCamera::saveImage() {
  const bool saved = jData && snapshot::addToPhotoRoll(floor_.floor(), *jData);
  floor_.gotoStop("imgSave", saved ? snapshot::NOTE_SAVED : snapshot::NOTE_NOT_SAVED);
  floor_.toFront("imgSave");
}

void FloorCamera::setPera() { snapshot::setShown(floor_.floor(), kOffThePicture, false); }

void FloorCamera::resetPera() {
  snapshot::setShown(floor_.floor(), kOffThePicture, true);
  floor_.gotoStop("gameName", "blank");
}
