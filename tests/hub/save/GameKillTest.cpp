// The real game, headless, plays a clinic day (tests/hub/scripts/saved_day.script) again and
// again on one save folder, and is killed with SIGKILL: at a random moment of the day, or in
// the middle of one of its saves (a preloaded watch cuts a write short and kills it there).
// After every kill the save on the device is one the game had put in place whole, byte for
// byte a state it wrote and never older than the one in place before the round, and the next
// start reads it without a damaged key and without setting the file aside.
//
// CI plays a few rounds; scripts/game_kill_soak.sh plays hundreds (CLINIC_GAME_KILL_ROUNDS).

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "hub/HubTest.hpp"
#include "hub/save/GameProcess.hpp"
#include "hub/save/SaveKeys.hpp"
#include "rt/store.hpp"

namespace hub_testing {
namespace {

namespace fs = std::filesystem;

constexpr int kRoundsInCI = 6;

int rounds() {
  if (const char* n = std::getenv("CLINIC_GAME_KILL_ROUNDS")) return std::max(2, std::atoi(n));
  return kRoundsInCI;
}

std::uint64_t seed() {
  if (const char* n = std::getenv("CLINIC_GAME_KILL_SEED")) return std::strtoull(n, nullptr, 10);
  return 1;
}

// Days of the real game on one save folder, each save it puts in place logged by the watch.
class WatchedDays {
 public:
  explicit WatchedDays(fs::path folder) : folder_(std::move(folder)) {
    for (const char* f : {"save", "written", "runs"}) fs::create_directories(folder_ / f);
  }

  fs::path saveFile() const {
    return folder_ / "save" / rt::Store::fileNameFor(std::string(hub::SAVE_NAME));
  }

  // The states the game put in place (or was about to), in order.
  std::vector<std::string> written() const {
    std::vector<std::string> states;
    for (int n = 1; fs::exists(folder_ / "written" / (std::to_string(n) + ".json")); ++n)
      states.push_back(readFile(folder_ / "written" / (std::to_string(n) + ".json")));
    return states;
  }

  // A day started; `cut` ("<n>:<permille>") kills it inside its n-th write into the save folder.
  std::unique_ptr<GameProcess> start(const std::string& cut = {}) const {
    std::string asan = "verify_asan_link_order=0";
    if (const char* a = std::getenv("ASAN_OPTIONS")) asan = std::string(a) + ":" + asan;
    return std::make_unique<GameProcess>(
        std::vector<std::string>{"--headless", "--data-dir", (folder_ / "save").string(), "--seed",
                                 "3", "--script", CLINIC_DAY_SCRIPT},
        std::map<std::string, std::string>{{"LD_PRELOAD", CLINIC_SAVE_WATCH},
                                           {"CLINIC_WATCH_SAVE", saveFile().string()},
                                           {"CLINIC_WATCH_LOG", (folder_ / "written").string()},
                                           {"CLINIC_WATCH_CUT", cut},
                                           {"ASAN_OPTIONS", asan}},
        folder_ / "runs");
  }

 private:
  fs::path folder_;
};

bool built() { return fs::exists(gameExecutable()) && fs::exists(CLINIC_SAVE_WATCH); }

// What a start read from the last round's save: no damaged key, no file set aside.
bool readItWhole(const GameEnd& end) {
  return end.err.find("not valid") == std::string::npos &&
         end.err.find("store: ") == std::string::npos;
}

class GameKillTest : public testing::Test {
 protected:
  GameKillTest() {
    scratch = fs::temp_directory_path() / ("game-kill-" + std::to_string(::getpid()));
    fs::remove_all(scratch);
  }
  ~GameKillTest() override {
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(scratch, ec);
  }
  fs::path scratch;
};

TEST_F(GameKillTest, AKilledGameLeavesASaveItWroteWhole) {
  if (!built()) GTEST_SKIP() << "the game or the save watch is not built";
  const WatchedDays days(scratch);

  // A whole day first: how long it takes, and how many writes it makes.
  const auto began = std::chrono::steady_clock::now();
  GameEnd whole = days.start()->wait();
  ASSERT_TRUE(whole.ok()) << "the day did not play to its end:\n" << whole.out << whole.err;
  const auto dayLength = std::chrono::steady_clock::now() - began;
  const int savesOfADay = int(days.written().size());
  ASSERT_GE(savesOfADay, 5) << "the day saves too seldom to be a test";

  std::mt19937_64 random(seed());
  int killedAtAMoment = 0, killedInASave = 0, endedFirst = 0;
  std::size_t inPlace = 0;  // which written state (counted from 1) was on the device last round
  for (int round = 1; round < rounds(); ++round) {
    const bool inASave = random() % 3 == 0;
    std::string cut;
    if (inASave)
      cut = std::to_string(1 + random() % std::uint64_t(savesOfADay)) + ":" +
            std::to_string(random() % 1000);
    auto game = days.start(cut);
    if (!inASave) {
      const auto wait = std::chrono::microseconds(
          random() %
          std::uint64_t(std::max<std::int64_t>(
              1, std::chrono::duration_cast<std::chrono::microseconds>(dayLength).count())));
      const auto until = std::chrono::steady_clock::now() + wait;
      while (game->running() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      game->kill();
    }
    const GameEnd end = game->wait();
    const std::string what = "round " + std::to_string(round) +
                             (inASave ? " (cut in write " + cut + ")" : " (killed at a moment)");
    if (end.killed) {
      ++(inASave ? killedInASave : killedAtAMoment);
    } else {
      ++endedFirst;
      ASSERT_TRUE(end.ok()) << what << ": the day did not play to its end:\n" << end.out << end.err;
    }
    ASSERT_TRUE(readItWhole(end)) << what << ": the start did not read the last save whole:\n"
                                  << end.err;

    for (const auto& entry : fs::directory_iterator(scratch / "save"))
      ASSERT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos)
          << what << ": " << entry.path();
    // A kill inside a write leaves the state before it in place; two such kills in a row leave
    // the same state in place twice, so it need not be one of the last two logged. What must
    // hold: the save is a state the game wrote, and no older than the one in place before.
    const auto states = days.written();
    ASSERT_FALSE(states.empty());
    const std::string onDisk = readFile(days.saveFile());
    std::size_t found = states.size();
    while (found > 0 && states[found - 1] != onDisk) --found;
    ASSERT_GT(found, 0u) << what << ": the save is none of the " << states.size()
                         << " states the game wrote; it holds " << onDisk.size() << " bytes:\n"
                         << onDisk.substr(0, 400);
    ASSERT_GE(found, inPlace) << what << ": the save went back from state " << inPlace << " to "
                              << found << " of the " << states.size() << " written";
    inPlace = found;
  }

  // The start after the last kill reads that save whole, and plays the day again.
  whole = days.start()->wait();
  EXPECT_TRUE(whole.ok()) << whole.out << whole.err;
  EXPECT_TRUE(readItWhole(whole)) << whole.err;
  std::cerr << "game kill test: " << rounds() << " rounds, " << killedAtAMoment
            << " kills at a random moment, " << killedInASave << " kills inside a save, "
            << endedFirst << " days ended before the kill, " << days.written().size()
            << " saves written\n";
}

// A kill can land between any two saves, so each state the game writes must read back as it
// was written: played through the real game, read here by the hub's own reader.
class SavesOfTheDay : public HubTest {};

// Days enough to end one whose level brings more patients than the next (level 6 to 7).
constexpr int kDays = 6;

TEST_F(SavesOfTheDay, EveryStateTheGameWritesReadsBackWithoutADamagedKey) {
  if (!built()) GTEST_SKIP() << "the game or the save watch is not built";
  const WatchedDays days(scratch / "days");
  for (int day = 0; day < kDays; ++day) {
    const GameEnd end = days.start()->wait();
    ASSERT_TRUE(end.ok()) << end.out << end.err;
  }
  const auto states = days.written();
  ASSERT_GE(states.size(), 10u);
  for (std::size_t n = 0; n < states.size(); ++n) {
    newRun();
    fs::create_directories(scratch / "store");
    std::ofstream(scratch / "store" / rt::Store::fileNameFor("420"), std::ios::binary) << states[n];
    testing::internal::CaptureStderr();
    rt::make<GamePlay>();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "") << "save " << n + 1 << " of the " << states.size() << " the game wrote";
  }
}

}  // namespace
}  // namespace hub_testing
