#pragma once
// The clinic's pets, and what a finished treatment leaves on the shell for the hub, in one
// place: the pet's cured flag (SWCClass::ycathappy ...) and the hearts the treatment earned
// (SWCClass::clockheartCollected). The treatment writes them as it ends; the hub reads them as
// it comes back and clears them once the cured pet's heart has flown to the bar.

#include <array>
#include <string_view>
#include <utility>

#include "shell/ShellExport.hpp"

// Every pet's key, in the order the hub keeps its records (the saved game's order too).
inline constexpr std::array<std::string_view, 8> PET_KEYS{"rabbit", "ycat", "turtle", "wcat",
                                                          "parrot", "bird", "fish",   "dog"};

// What a player calls each pet, for the pictures; the key itself for a key that is no pet.
inline constexpr std::string_view petName(std::string_view key) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, PET_KEYS.size()> names{{
      {"rabbit", "Rabbit"},
      {"ycat", "Yellow cat"},
      {"turtle", "Turtle"},
      {"wcat", "White cat"},
      {"parrot", "Parrot"},
      {"bird", "Little bird"},
      {"fish", "Fish"},
      {"dog", "Dog"},
  }};
  for (const auto& [pet, name] : names)
    if (pet == key) return name;
  return key;
}

namespace pet_results {

// The shell's cured flag of a pet; nullptr for a key that is no pet.
CLINIC_SHELL_API bool* curedFlagOf(std::string_view pet);
// The hearts the last treatment earned: 1 for an untimed cure, 0 to 3 against the clock.
CLINIC_SHELL_API int earnedHearts();
CLINIC_SHELL_API void earnHearts(int hearts);
// The hub has paid for the pet: its cured flag and the earned hearts cleared.
CLINIC_SHELL_API void paidFor(std::string_view pet);
// No pet cured (a new day or a new game).
CLINIC_SHELL_API void clearCuredFlags();

}  // namespace pet_results
