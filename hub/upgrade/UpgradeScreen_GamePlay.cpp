#include "hub/upgrade/UpgradeScreen_GamePlay.hpp"

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/transitions/curtain1_547.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

namespace {
using Sounds = ModuleSounds<GamePlay>;
}  // namespace

UpgradeScreen_GamePlay::UpgradeScreen_GamePlay() {
  using namespace art;
  place("bg", rt::Look::rect({0, 0, 800, 480}, color::cream, "Clinic upgrades"));
  place("btnBack",
        button(captioned(rt::Look::round(box(110, 50), color::blue), "Back", 20, color::white)))
      .pos(70, 440);
  place<curtain1_547>("curtain");
}

void UpgradeScreen_GamePlay::init() {
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &UpgradeScreen_GamePlay::onDown);
  if (auto curtain = childAs<rt::Clip>("curtain")) curtain->gotoAndPlay("curtainopen");
}

void UpgradeScreen_GamePlay::remove() {
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &UpgradeScreen_GamePlay::onDown);
}

void UpgradeScreen_GamePlay::afterCurtainOpen() {}

void UpgradeScreen_GamePlay::onDown(rt::MouseEvent& event) {
  if (!event.target || event.target->name != "btnBack") return;
  Sounds::play(Sounds::SOUND_CLICK);
  remove();
  GamePlay::statics.isGamePlayScreen = true;
  GamePlay::statics.isUpgradeScreenOn = false;
  if (auto* hub = ownerAs<GamePlay>(1)) hub->createCurtainScreen();
}
