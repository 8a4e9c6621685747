#pragma once
// The clinic's days: each level names the pets that walk in, in order, and the treatment
// (1 or 2) each needs. A pet comes at most once a day; a day has at most five pets.

#include <array>
#include <span>
#include <string_view>

namespace day {

struct LevelPet {
  std::string_view pet;  // "ycat"
  int treatment;         // 1 for "treatment1", 2 for "treatment2"
};

struct LevelRow {
  std::array<LevelPet, 5> pets;
  int count;
  std::span<const LevelPet> arrivals() const { return {pets.data(), std::size_t(count)}; }
};

inline constexpr int LEVELS = 31;

// Level n is entry n - 1.
inline constexpr std::array<LevelRow, LEVELS> LEVEL_TABLE{{
    {{{{"ycat", 1}}}, 1},
    {{{{"ycat", 2}, {"rabbit", 1}}}, 2},
    {{{{"ycat", 1}, {"rabbit", 2}, {"turtle", 1}}}, 3},
    {{{{"rabbit", 1}, {"ycat", 2}, {"wcat", 1}, {"parrot", 1}}}, 4},
    {{{{"ycat", 1}, {"parrot", 2}, {"wcat", 2}, {"dog", 1}}}, 4},
    {{{{"ycat", 2}, {"parrot", 1}, {"rabbit", 2}, {"bird", 1}}}, 4},
    {{{{"parrot", 2}, {"dog", 2}, {"fish", 1}}}, 3},
    {{{{"rabbit", 1}, {"ycat", 1}, {"parrot", 1}, {"bird", 2}}}, 4},
    {{{{"turtle", 2}, {"parrot", 2}, {"bird", 1}}}, 3},
    {{{{"ycat", 2}, {"bird", 1}, {"turtle", 1}}}, 3},
    {{{{"ycat", 1}, {"parrot", 1}, {"dog", 1}, {"bird", 2}}}, 4},
    {{{{"rabbit", 2}, {"turtle", 2}, {"parrot", 2}, {"fish", 2}}}, 4},
    {{{{"rabbit", 1}, {"ycat", 2}, {"parrot", 1}, {"wcat", 1}}}, 4},
    {{{{"dog", 2}, {"parrot", 2}, {"ycat", 1}, {"fish", 1}}}, 4},
    {{{{"ycat", 2}, {"turtle", 1}, {"parrot", 1}, {"bird", 1}}}, 4},
    {{{{"ycat", 1}, {"parrot", 2}, {"fish", 2}, {"rabbit", 2}}}, 4},
    {{{{"fish", 1}, {"parrot", 1}, {"rabbit", 1}, {"turtle", 2}, {"bird", 2}}}, 5},
    {{{{"wcat", 2}, {"rabbit", 2}, {"ycat", 2}, {"fish", 2}}}, 4},
    {{{{"ycat", 1}, {"dog", 1}, {"turtle", 1}}}, 3},
    {{{{"ycat", 2}, {"rabbit", 1}, {"turtle", 2}}}, 3},
    {{{{"wcat", 1}, {"fish", 1}, {"rabbit", 2}, {"ycat", 1}}}, 4},
    {{{{"ycat", 2}, {"fish", 2}, {"turtle", 1}, {"bird", 1}}}, 4},
    {{{{"rabbit", 2}, {"fish", 2}, {"turtle", 2}}}, 3},
    {{{{"parrot", 2}, {"wcat", 2}, {"dog", 2}, {"bird", 2}}}, 4},
    {{{{"rabbit", 1}, {"dog", 1}, {"parrot", 1}}}, 3},
    {{{{"ycat", 1}, {"fish", 1}, {"wcat", 1}, {"parrot", 2}}}, 4},
    {{{{"ycat", 2}, {"rabbit", 2}, {"parrot", 1}, {"dog", 2}}}, 4},
    {{{{"rabbit", 1}, {"wcat", 2}, {"turtle", 1}, {"bird", 1}}}, 4},
    {{{{"wcat", 1}, {"dog", 1}, {"rabbit", 2}}}, 3},
    {{{{"bird", 2}, {"ycat", 1}, {"parrot", 2}}}, 3},
    {{{{"ycat", 2}, {"dog", 2}, {"fish", 2}, {"bird", 2}}}, 4},
}};

// The row of a level, or nullptr outside 1 to 31.
inline const LevelRow* levelRow(int level) {
  return level >= 1 && level <= LEVELS ? &LEVEL_TABLE[std::size_t(level - 1)] : nullptr;
}

inline constexpr std::string_view treatmentLabel(int treatment) {
  return treatment == 2 ? "treatment2" : "treatment1";
}

}  // namespace day
