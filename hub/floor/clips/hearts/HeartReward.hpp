#pragma once
// The heart reward that rises over the seat of a cured pet as it leaves.
//   HeartReward_GamePlay   heartAnim   frames 1 to 8 place the reward over that seat; 9 "blank"
//   hearts_1_843           inheart     1 rests showing its hearts; played from 2 the hearts
//                                      rise; at 15 it tells the floor afterHeartAnim

#include "hub/floor/clips/FloorClip.hpp"
#include "rt/class_registry.hpp"

class HeartReward_GamePlay : public FloorClip {
 public:
  static constexpr int BLANK = 9;
  HeartReward_GamePlay();
};

class hearts_1_843 : public FloorClip {
 public:
  static constexpr int LAST = 15;
  // The frames on which the hearts shown follow the treatment's hearts again.
  static constexpr std::array<int, 7> CHOOSES{1, 2, 3, 4, 6, 8, 10};
  hearts_1_843();
  // One heart after an untimed treatment, up to three against the clock; one for any other value.
  void showHearts(int clockheartCollected);
};

void registerHeartSymbols(rt::ClassRegistry& registry);
