// Tolly's callbacks that reach a floor the hub has already taken down (still held, as a clip
// or a handler may hold it) do nothing: no wish, no sound, no gift.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hub/GamePlay.hpp"
#include "hub/tolly/TollyFloorTest.hpp"

namespace floor_testing {
namespace {

class FloorGoneTest : public TollyFloorTest {};

TEST_F(FloorGoneTest, ACallbackAfterTheFloorIsGoneDoesNothing) {
  struct Case {
    const char* what;
    std::function<void()> before;              // while the floor is up
    std::function<void(Step_GamePlay&)> late;  // once it is gone
    const char* pose;                          // Tolly's pose after it
  };
  const Case cases[]{
      {"the idle wait's wish", [] {}, [](Step_GamePlay& f) { f.tolly().getOrder(); }, "normal"},
      {"the plane's landing",
       [this] {
         floor->tollyTo("planelaugh");
         floor->planeLaugh();
       },
       [](Step_GamePlay& f) { f.afterPlaneLaugh(); }, "planelaugh"},
      {"a drop after the floor went",
       [this] {
         GamePlay::statics.currentLevel = 5;
         showTollyAtDesk();
         driver.press(floor->child("letterpad")->localToGlobal({0, 0}));
         driver.move(floor->child("tolly1")->localToGlobal({0, 0}));
         ASSERT_TRUE(floor->tolly().dragObject);
       },
       [](Step_GamePlay&) {}, "normal"},
  };
  for (const Case& c : cases) {
    showTollyAtDesk();
    c.before();
    auto held = floor;
    takeFloorDown();
    recorder().clear();
    driver.release(held->child("tolly1")->localToGlobal({0, 0}));
    c.late(*held);
    driver.wait(5);
    EXPECT_FALSE(held->isHint) << c.what;
    EXPECT_EQ(held->tolly().currentVezu->currentLabel(), c.pose) << c.what;
    EXPECT_EQ(recorder().count(rt::SoundLogEntry::Kind::Play), 0) << c.what;
    EXPECT_EQ(recorder().count(rt::SoundLogEntry::Kind::Stop), 0) << c.what;
    EXPECT_FALSE(hub->curtain) << c.what;
  }
}

}  // namespace
}  // namespace floor_testing
