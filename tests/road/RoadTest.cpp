/*
 * Runs the whole game on a stage inside the test, drives it with script lines and reads its
 * results from two sides: the live display and the saved game on disk. SetUp makes a scratch
 * folder, starts the game on a store inside it, and TearDown closes the game and deletes the
 * folder. Only the first test of a process plays there; each later one is handed to a child
 * process and skipped here. A step that fails throws, which ends the test, while the readers of
 * saved values add a failure and carry on. A restart is played by the real executable on the same
 * store, after closeGame.
 */
#include "road/RoadTest.hpp"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "rt/sound_recorder.hpp"
#include "shell/app/GameRun.hpp"
#include "support/game_on_stage.hpp"

namespace road {

namespace {

// Counts the tests set up so far; 0 means that the game has not yet run in this process and its
// statics are untouched.
std::atomic<int> testsInThisProcess{0};

// A file that cannot be opened gives an empty text, not an error.
std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Put in front of a shell command as environment settings, so the space at the end must stay.
const char* kSilentDrivers = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";

}  // namespace

void RoadTest::SetUp() {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  const std::string fullName = std::string(info->test_suite_name()) + "." + info->name();
  // The process id keeps a child's folder apart from its parent's, and the counter separates the
  // tests of one process, as in road-4711-0 and road-4711-1. Whatever an earlier process with the
  // same id left there is removed first.
  scratch = std::filesystem::temp_directory_path() /
            ("road-" + std::to_string(::getpid()) + "-" + std::to_string(testsInThisProcess));
  std::filesystem::remove_all(scratch);
  std::filesystem::create_directories(scratch);
  // The first test sees 0 and goes on; the second sees 1 and is handed over. The child is filtered
  // down to this one test, so its own counter is 0 and it does not start a further process.
  if (testsInThisProcess++ > 0) {
    playedElsewhere_ = true;
    const auto log = scratch / "own-process.log";
    const std::string command = std::string(kSilentDrivers) +
                                std::filesystem::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter=" + fullName + " > " + log.string() + " 2>&1";
    const int code = std::system(command.c_str());
    if (code != 0)
      ADD_FAILURE() << fullName << " failed in a process of its own:\n" << readAll(log);
    // Leaves SetUp and keeps the test's body from running, but TearDown still runs;
    // playedElsewhere_ tells it that there is no game to close. A failure added above still
    // counts.
    GTEST_SKIP() << "played in a process of its own, " << (code == 0 ? "passed" : "failed");
  }
  beforeTheGame();
  auto game = testing_support::startGameOnStage(scratch / "store");
  stage = std::move(game.stage);
  shell = std::move(game.shell);
  driver = std::move(game.driver);
  driver->setScriptFolder(CLINIC_TESTS_SOURCE_DIR);
}

void RoadTest::TearDown() {
  if (!playedElsewhere_) closeGame();
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
}

void RoadTest::closeGame() { testing_support::closeGameOnStage(stage, shell, driver); }

void RoadTest::run(std::string_view lines) {
  std::istringstream in{std::string(lines)};
  std::ostringstream out, err;
  if (driver->runScript(in, out, err) != 0) throw rt::DriverError(err.str());
}

void RoadTest::play(const std::string& scriptUnderTests) {
  std::ostringstream out;
  driver->play(scriptUnderTests, out);
}

// Turns a failed lookup into text in parentheses, so that a comparison fails with the reason in
// its message and the test goes on.
std::string RoadTest::now(std::string_view path, std::string_view what) const {
  try {
    return driver->describe(path, what);
  } catch (const std::exception& e) {
    return std::string("(") + e.what() + ")";
  }
}

void RoadTest::toTheFloor() {
  run(TITLE_TO_PLAY +
      "until step.tolly1 label welcome max 300\n"
      "until step.bg.door label doorclose max 900\n"
      "wait 300\n");
}

void RoadTest::sendUp(const std::string& pet, const std::string& button) {
  run("tap patient" + pet + "\n" +
      "until step.petInfo label end max 100\n"
      "tap " +
      button + "\n");
  // The lift's ride, then the treatment's module read and shown.
  for (int tick = 0; tick < 600; ++tick) {
    // Both are needed: the state alone can change before the module's object has been loaded.
    if (SWCClass::GameState == "treatment" && shell->loadedObject) return;
    driver->wait();
  }
  throw rt::DriverError("the " + pet + "'s treatment was not shown within 600 ticks");
}

void RoadTest::skipToLevelTwo() { skipTheDay(); }

void RoadTest::skipTheDay() {
  run("tap writingpad\n"
      "until step.nextdayPanel label end max 100\n"
      "tap btn_NextDay\n"
      "until step.gameexitPopup label end max 100\n"
      "tap btnYes\n" +
      NIGHT_TO_NEXT_DAY);
}

bool RoadTest::waitsFor(const std::string& pet, const std::string& treatment) const {
  const std::string patient = "step.patient" + pet;
  return now(patient, "label") == treatment && now(patient, "x") != "-1000";
}

// Opens the store afresh on each call, so the answer comes from the files on disk and not from the
// running game's memory.
std::optional<rt::Value> RoadTest::saved(const std::string& key) const {
  rt::Store store(scratch / "store");
  return store.getLocal("420")->get(key);
}

std::int64_t RoadTest::savedNumber(const std::string& key) const {
  auto v = saved(key);
  // Checked before std::get, which throws on a value of another type. A missing key is reported
  // the same way, and -1 is returned because ADD_FAILURE does not end the test.
  if (!v || v->kind() != rt::Value::Kind::Int) {
    ADD_FAILURE() << key << " is not a stored whole number";
    return -1;
  }
  return std::get<std::int64_t>(v->data());
}

bool RoadTest::savedFlag(const std::string& key) const {
  auto v = saved(key);
  if (!v || v->kind() != rt::Value::Kind::Bool) {
    ADD_FAILURE() << key << " is not a stored Boolean";
    return false;
  }
  return std::get<bool>(v->data());
}

// Call closeGame first, as the new process uses the same store. The result is the status from
// std::system: 0 means success, but any other value is not the plain exit code.
int RoadTest::playInNewProcess(const std::string& lines, std::string& output) const {
  const auto script = scratch / "new-process.script";
  const auto log = scratch / "new-process.log";
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before the command reads it.
  std::ofstream(script) << lines;
  const std::string command = std::string(kSilentDrivers) + CLINIC_EXECUTABLE +
                              " --headless --seed 7 --data-dir " + (scratch / "store").string() +
                              " --script " + script.string() + " > " + log.string() + " 2>&1";
  const int code = std::system(command.c_str());
  output = readAll(log);
  return code;
}

}  // namespace road
