#pragma once
// The clinic's rating: from this many hearts, this many rating hearts, each with the flag
// that the rating panel has shown it filling.

#include <array>

#include "hub/GamePlay.hpp"

namespace day {

struct RatingStep {
  int hearts;
  bool GamePlay::*seen;
};
inline constexpr std::array<RatingStep, 5> RATING_STEPS{{{5, &GamePlay::isRateChk1},
                                                         {35, &GamePlay::isRateChk2},
                                                         {90, &GamePlay::isRateChk3},
                                                         {120, &GamePlay::isRateChk4},
                                                         {180, &GamePlay::isRateChk5}}};

// How many rating hearts the total earns: 0 below 5 hearts, 5 from 180.
inline int ratingOf(int hearts) {
  int n = 0;
  for (const auto& step : RATING_STEPS)
    if (hearts >= step.hearts) ++n;
  return n;
}

}  // namespace day
