#pragma once
// The waiting room on a stage with test services, shown by a hub instance as the hub shows it:
// made, init() before it has a parent, then added. The hub's class-wide state starts fresh.

#include <memory>
#include <string>

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "rt/sound_recorder.hpp"
#include "support/stage_fixture.hpp"

namespace floor_testing {

class FloorTest : public testing_support::StageTest {
 protected:
  FloorTest();
  ~FloorTest() override;
  void TearDown() override;

  // A fresh floor, set up and shown on the hub; `ticks` ticks then pass.
  std::shared_ptr<Step_GamePlay> showFloor(int ticks = 1);
  // Takes the floor down as the hub does.
  void takeFloorDown();

  std::shared_ptr<rt::Clip> clip(const std::string& path) const {
    return floor->childAs<rt::Clip>(path);
  }
  int frameOf(const std::string& path) const;
  std::string labelOf(const std::string& path) const;
  // Presses and releases on the named object's centre, as a player's tap.
  void tap(const std::string& nameOrPath) { driver.tap(nameOrPath); }

  rt::SoundRecorder& recorder();
  // Plays of one hub sound, by its asset name, since the recorder was last cleared.
  int plays(const std::string& asset);

  std::shared_ptr<GamePlay> hub;
  std::shared_ptr<Step_GamePlay> floor;
};

}  // namespace floor_testing
