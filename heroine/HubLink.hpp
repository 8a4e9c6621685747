#pragma once
// What the figures and pose clips read of the hub, in one place: the worn items, the heart
// total, the lift's patient, and the hub's sound controller (absent before the hub's Main,
// when every sound step does nothing).

#include <bitset>
#include <initializer_list>
#include <string>

namespace rt {
class DisplayObject;
}

// A set of the hub's sound ids (SoundController_GamePlay::SOUND_...).
using HubSoundSet = std::bitset<128>;
HubSoundSet hubSounds(std::initializer_list<int> ids);

namespace heroine {

struct WornItems {
  const std::string& dress;
  const std::string& cap;
  const std::string& mask;
  const std::string& tool;
};
WornItems worn();

int heartCollected();
const std::string& currentTreatment();
// GamePlay::statics.patient[petKey].happy; false for a key that names no pet.
bool patientHappy(const std::string& petKey);
// The hub's isFreePer["floor"]; false when `hub` is not the hub.
bool isFreePerfloor(const rt::DisplayObject* hub);

void playHubSound(int id);
void stopHubSound(int id);
void stopHubSounds(const HubSoundSet& ids);

}  // namespace heroine
