#pragma once
// What the figures and pose clips need of the hub, in one place: the worn items, the heart
// total, the lift's patient, and Tolly's sounds. The heroine owns this list; the hub answers
// it (hub/HeroineLink.cpp), so no file of the heroine reads the hub's own headers. Before the
// hub's Main there is no sound controller and every sound step does nothing.

#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace rt {
class DisplayObject;
}

namespace heroine {

// The sounds Tolly's figures play or stop. Each is the hub's effect of the same name.
enum class Sound : std::uint8_t {
  awesome,
  clap,
  comeon,
  diag1,
  diag2,
  diag3,
  diag4,
  diag5,
  douthink,
  drink,
  eat,
  fabulous,
  fantastic,
  giggle,
  greatchoice,
  haha,
  hammer,
  hdiag1,
  hdiag2,
  hdiag3,
  hdiag4,
  hdiag5,
  hdiag6,
  hdiag7,
  hdiag8,
  hdiag9,
  hdiag10,
  hdiag11,
  helpdressup,
  hi,
  hurryup,
  injection,
  lala,
  laugh,
  notthat,
  ring,
  scissor,
  superb,
  takecall,
  thanks,
  thermometer,
  updiag1,
  watch,
  welcomedoctor,
  whatshouldiwear,
  whattoeat,
  wow,
  write,
  yummy,
  count  // not a sound: how many there are
};
inline constexpr std::size_t SOUND_COUNT = std::size_t(Sound::count);

// A set of Tolly's sounds, such as the lines a pose frame silences.
using TollySounds = std::bitset<SOUND_COUNT>;
TollySounds tollySounds(std::initializer_list<Sound> sounds);

struct WornItems {
  const std::string& dress;
  const std::string& cap;
  const std::string& mask;
  const std::string& tool;
};
WornItems worn();

int heartCollected();
const std::string& currentTreatment();
// Whether the pet of this key is cured; false for a key that names no pet.
bool patientHappy(const std::string& petKey);
// The floor's improvement is earned; false when `hub` is not the hub.
bool isFreePerfloor(const rt::DisplayObject* hub);

void playTollySound(Sound sound);
void stopTollySound(Sound sound);
void stopTollySounds(const TollySounds& sounds);

}  // namespace heroine
