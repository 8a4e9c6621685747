// The pets' idle fright: every 400 ticks that Tolly is not state_.busy, one pet waiting on its seat
// takes a short fright and cries with its species' voice.

#include <map>
#include <string>
#include <vector>

#include "hub/day/ClinicDay.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/tolly/FloorTolly.hpp"
#include "rt/stage.hpp"

namespace {
constexpr int kTicksToFright = 400;

// The voice of each pet's fright, by its clip name; the goldfish has none.
const std::map<std::string, std::string, std::less<>> kFrightVoice{
    {"patientrabbit", "bunnydoglobby"}, {"patientdog", "bunnydoglobby"},
    {"patientbird", "parrotbirdlobby"}, {"patientparrot", "parrotbirdlobby"},
    {"patientturtle", "turtlelobby"},   {"patientycat", "catlobby"},
    {"patientwcat", "catlobby"}};

// On a seat of this floor and waiting: neither gone, nor cured, nor already in a run.
bool seatedAndWaiting(const rt::Clip& floor, const ClinicDay& day, const Patients& pet) {
  const int frame = pet.currentFrame();
  return pet.parent() == &floor && pet.counterNo >= 1 && pet.counterNo <= FloorState::SEATS &&
         day.counter[pet.counterNo - 1] == "busy" &&
         (frame == Patients::TREATMENT1 || frame == Patients::TREATMENT2);
}
}  // namespace

void FloorTolly::petReaction() {
  if (state_.busy) return;
  if (petresponseTime >= kTicksToFright) {
    // Only pets still on their seats: a pet that went home or to treatment stays away.
    std::vector<Patients*> waiting;
    for (const auto& pet : owner_.day().patientArray)
      if (pet && seatedAndWaiting(floor_.floor(), owner_.day(), *pet)) waiting.push_back(pet.get());
    if (!waiting.empty()) {
      rt::Stage* on = floor_.floor().stage();
      Patients& pet = *waiting[on ? on->services().random.nextInt(int(waiting.size())) : 0];
      pet.gotoAndStop(pet.currentLabel() + "afraid");
      if (auto voice = kFrightVoice.find(pet.name); voice != kFrightVoice.end())
        owner_.playEffects(voice->second);
    }
    petresponseTime = 0;
  }
  ++petresponseTime;
}
