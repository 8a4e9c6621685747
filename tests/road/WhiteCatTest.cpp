// The white cat of level 4 goes up in the lift to its burns treatment, is treated through the
// treatment's own script and comes back cured and paid.

#include <gtest/gtest.h>

#include "road/RoadTest.hpp"

namespace road {
namespace {

constexpr const char* kBurns = "treatments/wcat/WCT1/play/wct1_plain.script";

using WhiteCat = RoadTest;

TEST_F(WhiteCat, LevelFoursWhiteCatIsTreatedForItsBurnsAndComesBackCuredAndPaid) {
  toTheFloor();
  for (int level = 1; level < 4; ++level) skipToLevelTwo();  // each call skips one day
  ASSERT_EQ(savedNumber("gameCurrentLevel"), 4);
  EXPECT_EQ(now("step.patientwcat", "label"), "treatment1");
  const auto hearts = savedNumber("gameHeart");
  sendUp("wcat", "btn_Treatment");
  play(kBurns);
  run("until step.patientwcat label happy max 600\n");
  EXPECT_EQ(savedNumber("gameHeart"), hearts + 1) << "paid and saved as the cured cat comes back";
}

}  // namespace
}  // namespace road
