#pragma once
// The sounds made from names, for when the game has no recording: a plan drawn from a hash
// of the name (so the same name always sounds the same), then rendered to PCM.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "rt/sound_library.hpp"

namespace rt::synth {

struct Note {
  double startHz = 440;
  double endHz = 440;    // a glide from startHz, or the second step when stepped
  bool stepped = false;  // jumps to endHz half way instead of gliding
  int samples = 0;
  double level = 0.5;  // peak, of full scale
  double second = 0;   // weights of the second and third harmonics
  double third = 0;
  double tail = 0.1;  // level reached at the end of the decay, of the peak
  double bassHz = 0;  // a soft lower voice under the note; 0 for none
};

struct Plan {
  bool music = false;
  std::vector<Note> notes;  // played one after the other
  std::size_t totalSamples() const;
};

std::uint64_t nameHash(std::string_view name);
Plan planFor(std::string_view name, int sampleRate);
Pcm render(const Plan& plan, int sampleRate);

}  // namespace rt::synth
