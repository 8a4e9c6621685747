// The run through every level (levels_tests, tests/road/levels/) as a benchmark: its bands of
// levels 1 to 31 played one after the other, each in a process of its own as CI plays them,
// on a save folder of the benchmark's own. Reported: the ticks of the whole run a second of
// wall time (process starts and module loads included) and the peak resident memory of the
// biggest band's process. The goal: at least 2,000 ticks a second, under 80 MB.
//
// One iteration is the whole run (about a minute): run it with --benchmark_min_time=1x or leave
// the iteration count to the registration below.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

// A build without the tests has no run to measure.
#ifndef CLINIC_LEVELS_TESTS
#define CLINIC_LEVELS_TESTS ""
#endif

namespace {

namespace fs = std::filesystem;

struct Played {
  bool passed = false;
  long peakKb = 0;  // the process's peak resident set
  std::string output;
};

// `levels_tests` with `argument`, its output kept, SDL without a display or a sound card, and
// the bands' saved games in `saves`.
Played playLevels(const std::string& argument, const fs::path& saves) {
  const fs::path log = saves / "band.log";
  const pid_t child = ::fork();
  if (child == 0) {
    std::FILE* out = std::freopen(log.c_str(), "w", stdout);
    if (!out || ::dup2(::fileno(stdout), STDERR_FILENO) < 0) ::_exit(127);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("CLINIC_LEVELS_SAVES", saves.c_str(), 1);
    ::execl(CLINIC_LEVELS_TESTS, CLINIC_LEVELS_TESTS, argument.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  Played played;
  int status = 0;
  rusage usage{};
  if (child > 0 && ::wait4(child, &status, 0, &usage) == child) {
    played.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    played.peakKb = usage.ru_maxrss;
  }
  std::ifstream in(log);
  std::ostringstream text;
  text << in.rdbuf();
  played.output = text.str();
  return played;
}

// The bands as the test program lists them, in their order: "Bands/LevelRun.<test>/Levels1To4".
std::vector<std::string> bands(const fs::path& saves) {
  const Played list = playLevels("--gtest_list_tests", saves);
  std::vector<std::string> found;
  std::string suite;
  std::istringstream lines(list.output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != ' ') {
      suite = line;
    } else if (suite.rfind("Bands/", 0) == 0) {
      std::istringstream words(line);
      std::string test;
      words >> test;
      found.push_back(suite + test);
    }
  }
  return found;
}

void LevelRunThroughEveryBand(benchmark::State& state) {
  const fs::path saves = fs::temp_directory_path() / ("levels-bench-" + std::to_string(::getpid()));
  if (std::string(CLINIC_LEVELS_TESTS).empty()) {
    state.SkipWithError("built without the tests: no levels_tests to play");
    return;
  }
  fs::create_directories(saves);
  const auto names = bands(saves);
  if (names.empty()) {
    state.SkipWithError("levels_tests lists no bands");
    return;
  }
  const std::regex ticksLine(R"(\[ levels   \] (\d+) ticks in)");
  std::uint64_t ticks = 0;
  long peakKb = 0;
  double seconds = 0;
  for (auto _ : state) {
    fs::remove_all(saves);
    fs::create_directories(saves);
    ticks = 0;
    peakKb = 0;
    const auto started = std::chrono::steady_clock::now();
    for (const auto& band : names) {
      const Played played = playLevels("--gtest_filter=" + band, saves);
      std::smatch m;
      if (!played.passed || !std::regex_search(played.output, m, ticksLine)) {
        std::cerr << played.output;
        state.SkipWithError((band + " failed").c_str());
        fs::remove_all(saves);
        return;
      }
      ticks += std::stoull(m[1].str());
      peakKb = std::max(peakKb, played.peakKb);
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    state.SetIterationTime(seconds);
  }
  fs::remove_all(saves);
  state.counters["ticks"] = double(ticks);
  state.counters["bands"] = double(names.size());
  state.counters["ticks_per_second"] = seconds > 0 ? double(ticks) / seconds : 0;
  state.counters["peak_resident_MB"] = double(peakKb) / 1024;
}
BENCHMARK(LevelRunThroughEveryBand)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
