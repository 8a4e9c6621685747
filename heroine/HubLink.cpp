#include "heroine/HubLink.hpp"

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

HubSoundSet hubSounds(std::initializer_list<int> ids) {
  HubSoundSet set;
  for (int id : ids) set.set(std::size_t(id));
  return set;
}

namespace heroine {

WornItems worn() {
  const auto& s = GamePlay::statics;
  return {s.currentDress, s.currentCap, s.currentMask, s.currentTool};
}

int heartCollected() { return GamePlay::statics.heartCollected; }
const std::string& currentTreatment() { return GamePlay::statics.currentTreatment; }

bool patientHappy(const std::string& petKey) {
  const auto* record = GamePlay::statics.patient.find(petKey);
  return record && record->happy;
}

bool isFreePerfloor(const rt::DisplayObject* hub) {
  const auto* gamePlay = dynamic_cast<const GamePlay*>(hub);
  return gamePlay && gamePlay->isFreePer["floor"];
}

void playHubSound(int id) {
  if (auto& sounds = GamePlay::statics.soundController) sounds->playSound(id);
}

void stopHubSound(int id) {
  if (auto& sounds = GamePlay::statics.soundController) sounds->stopSound(id);
}

void stopHubSounds(const HubSoundSet& ids) {
  auto& sounds = GamePlay::statics.soundController;
  if (!sounds || ids.none()) return;
  for (std::size_t id = 0; id < ids.size(); ++id)
    if (ids.test(id)) sounds->stopSound(int(id));
}

}  // namespace heroine
