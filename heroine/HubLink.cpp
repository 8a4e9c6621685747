/*
 * Answers the figures' questions from GamePlay::statics and passes sound ids on to ModuleSounds.
 * Nothing is cached, so each call sees the hub's present state.
 */
#include "heroine/HubLink.hpp"

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/kit/ModuleSounds.hpp"

HubSoundSet hubSounds(std::initializer_list<int> ids) {
  HubSoundSet set;
  for (int id : ids) set.set(std::size_t(id));
  return set;
}

namespace heroine {

// The fields are references to the hub's own strings: a result kept while the dress changes shows
// the new dress.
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

// The cast gives null for a null `hub` and for another kind of object, and both answer false.
bool isFreePerfloor(const rt::DisplayObject* hub) {
  const auto* gamePlay = dynamic_cast<const GamePlay*>(hub);
  return gamePlay && gamePlay->isFreePer["floor"];
}

using Sounds = ModuleSounds<GamePlay>;

void playHubSound(int id) { Sounds::play(id); }
void stopHubSound(int id) { Sounds::stop(id); }

void stopHubSounds(const HubSoundSet& ids) {
  if (!Sounds::controller() || ids.none()) return;
  for (std::size_t id = 0; id < ids.size(); ++id)
    if (ids.test(id)) Sounds::stop(int(id));
}

}  // namespace heroine
