#pragma once
// Playing and stopping a hub sound on the hub's controller; nothing before the hub's Main has
// made one.

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

namespace hub {

inline void playSound(int id) {
  if (auto& sounds = GamePlay::statics.soundController) sounds->playSound(id);
}

inline void stopSound(int id) {
  if (auto& sounds = GamePlay::statics.soundController) sounds->stopSound(id);
}

}  // namespace hub
