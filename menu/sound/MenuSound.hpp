#pragma once
// The menu's sounds as its clips reach them: through ClinovaIAP's class-wide controller, which
// exists from the menu's Main on. Before that (a clip shown on its own) these do nothing.

#include "menu/sound/SoundController_ClinovaIAP.hpp"

using MenuSounds = SoundController_ClinovaIAP;

// The controller of the menu shown, or nullptr.
SoundController_ClinovaIAP* menuSounds();
void playMenuSound(int id);
void stopMenuSound(int id);
void playMenuMusic(int id);
