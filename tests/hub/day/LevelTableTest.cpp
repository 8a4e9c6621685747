// The level table against the hub's count per level, and the shape of every day.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "hub/GamePlay.hpp"
#include "hub/day/LevelTable.hpp"

namespace {

// Holds the level table to the hub it serves and to a fixed shape for each day. The first test
// compares each row's count with the hub's own array, the second walks the arrivals of each row,
// and the last asks for rows that must not exist. Levels run from 1 to day::LEVELS inclusive.
TEST(LevelTable, EveryLevelBringsTheCountTheHubStartsTheDayWith) {
  // Entry 0 is filler, so that a level number is its own index: level 5 reads counts[5], which is
  // 4.
  const std::array<int, 32> counts{0, 1, 2, 3, 4, 4, 4, 3, 4, 3, 3, 4, 4, 4, 4, 4,
                                   4, 5, 4, 3, 3, 4, 4, 3, 4, 3, 4, 4, 4, 3, 3, 4};
  auto hub = rt::make<GamePlay>();
  ASSERT_EQ(hub->patientArray, counts);
  ASSERT_EQ(hub->maxLevel, day::LEVELS);
  for (int level = 1; level <= day::LEVELS; ++level) {
    const auto* row = day::levelRow(level);
    ASSERT_NE(row, nullptr) << level;
    EXPECT_EQ(row->count, hub->patientArray[std::size_t(level)]) << "level " << level;
  }
}

TEST(LevelTable, EachDayIsDistinctKnownPetsWithATreatmentOfTheirKind) {
  for (int level = 1; level <= day::LEVELS; ++level) {
    const auto* row = day::levelRow(level);
    std::set<std::string_view> pets;
    for (const auto& arrival : row->arrivals()) {
      EXPECT_NE(std::find(hub::PET_KEYS.begin(), hub::PET_KEYS.end(), arrival.pet),
                hub::PET_KEYS.end())
          << "level " << level << ": " << arrival.pet;
      EXPECT_TRUE(arrival.treatment == 1 || arrival.treatment == 2) << "level " << level;
      // The set is new for each level, so a pet may return on another day but not twice in one.
      EXPECT_TRUE(pets.insert(arrival.pet).second)
          << "level " << level << " brings " << arrival.pet << " twice";
    }
    EXPECT_GE(row->count, 1);
    EXPECT_LE(row->count, 5);
  }
}

TEST(LevelTable, LevelsOutsideTheTableHaveNoRow) {
  for (int level : {0, -1, 32, 100}) EXPECT_EQ(day::levelRow(level), nullptr) << level;
}

}  // namespace
