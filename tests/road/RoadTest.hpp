#pragma once
// The game as a player meets it: the real shell on a stage of its own, every module file that
// is built, a save folder of the test's own, and the driver that headless scripts use.
//
// The module files stay loaded for the whole process, with their class-wide state: a game
// started after another one in the same process would not start as a first run does. So every
// test plays in a process of its own: ctest starts one a test, and a test run after another in
// one process (the program started by hand) is played again by a new process of this program.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rt/driver.hpp"
#include "rt/stage.hpp"
#include "rt/store.hpp"
#include "shell/SWCClass.hpp"

namespace road {

// Script lines shared by the tests: the title menu up to Play, and the night after the
// notepad up to the next day's pets seated behind the closed door.
inline const std::string TITLE_TO_PLAY =
    "until mc2.bar frame 50 max 400\n"
    "tap start2\n"
    "wait 2\n"
    "tap btn_Skip\n"
    "until BtnPlay exists true max 200\n"
    "tap BtnPlay\n";
inline const std::string NIGHT_TO_NEXT_DAY =
    "until newDay exists true max 300\n"
    "until newDay exists false max 900\n"
    "until step.bg.door label doorclose max 900\n"
    "wait 300\n";

class RoadTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs once the save folder (scratch / "store") is made and before the game starts on it: a
  // test that continues a saved game puts it there.
  virtual void beforeTheGame() {}

  // Script lines through the driver. A line that fails throws, and the test stops there with
  // the line's message.
  void run(std::string_view lines);
  // A script of tests/ played through (a treatment's own steps); throws as run() does.
  void play(const std::string& scriptUnderTests);
  std::string now(std::string_view path, std::string_view what) const;

  // A new game from the title menu to the floor: Tolly's first welcome, then the day's pets
  // seated behind the closed door.
  void toTheFloor();
  // A waiting pet's card, then one of its buttons (btn_Treatment, btn_Clock), up to its
  // treatment shown.
  void sendUp(const std::string& pet, const std::string& button);
  // Level 1 ended through the notepad's day-skip question and level 2 seated.
  void skipToLevelTwo();
  // The day ended through the notepad's day-skip question and the next one's pets seated.
  void skipTheDay();
  // Whether `pet` sits on the floor waiting for `treatment` ("treatment1").
  bool waitsFor(const std::string& pet, const std::string& treatment) const;

  // A value of the saved game as it lies on disk, read by a store of its own.
  std::optional<rt::Value> saved(const std::string& key) const;
  std::int64_t savedNumber(const std::string& key) const;
  bool savedFlag(const std::string& key) const;

  // Takes the game down as a closed process would leave it: the stage and the shell go.
  void closeGame();
  // A new process of the game on the same save folder plays `lines`; its exit code.
  int playInNewProcess(const std::string& lines, std::string& output) const;

  std::filesystem::path scratch;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<SWCClass> shell;
  std::unique_ptr<rt::Driver> driver;

 private:
  bool playedElsewhere_ = false;
};

}  // namespace road
