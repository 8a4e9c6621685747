/*
 * Forwards sound calls to the menu's shared controller, looked up anew at each call and skipped
 * while there is none.
 */
#include "menu/sound/MenuSound.hpp"

#include "menu/ClinovaIAP.hpp"

SoundController_ClinovaIAP* menuSounds() { return ClinovaIAP::soundController.get(); }

void playMenuSound(int id) {
  if (auto* s = menuSounds()) s->playSound(id);
}

void stopMenuSound(int id) {
  if (auto* s = menuSounds()) s->stopSound(id);
}

void playMenuMusic(int id) {
  if (auto* s = menuSounds()) s->playMusic(id);
}
