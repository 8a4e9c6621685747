#pragma once
// The shell's per-pet cured flags (ycathappy ...), which a finished treatment sets and the
// floor clears once the pet's heart has flown.

#include <string_view>

namespace day {
// The flag of a pet key; nullptr for a key that is no pet.
bool* shellCuredFlag(std::string_view pet);
}  // namespace day
