// The game under random input from several starting points: every run plays the real shell and
// the real module files, and fails on a recorded runtime error or a dead end, naming its seed.
//
// CI plays a short budget. The long one, and a replay of one failure, set the budget from the
// environment (scripts/soak_long.sh):
//   CLINIC_SOAK_SEEDS=1-20 | 7 | 3,9     CLINIC_SOAK_EVENTS=10000     CLINIC_SOAK_ENTRY=title
// and CLINIC_SOAK_VERBOSE=1 lists every event as it is played.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "soak/SoakPlayer.hpp"
#include "support/BuiltTreatments.hpp"

namespace soak {
namespace {

constexpr int kShortEvents = 600;
const std::vector<std::uint64_t> kShortSeeds = {1, 2, 3};

std::vector<std::uint64_t> seedsFrom(const char* text) {
  std::vector<std::uint64_t> seeds;
  std::string s(text);
  std::size_t at = 0;
  while (at <= s.size()) {
    auto comma = s.find(',', at);
    auto part = s.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    if (auto dash = part.find('-'); dash != std::string::npos) {
      for (auto i = std::stoull(part.substr(0, dash)); i <= std::stoull(part.substr(dash + 1)); ++i)
        seeds.push_back(i);
    } else if (!part.empty()) {
      seeds.push_back(std::stoull(part));
    }
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return seeds;
}

std::vector<std::uint64_t> seeds() {
  const char* text = std::getenv("CLINIC_SOAK_SEEDS");
  return text ? seedsFrom(text) : kShortSeeds;
}

int events() {
  const char* text = std::getenv("CLINIC_SOAK_EVENTS");
  return text ? std::stoi(text) : kShortEvents;
}

// Screens known to be placeholders with nothing to press: a run that reaches one starts the
// game again instead of failing as a dead end. None is left.
const StandIns kStandIns = {};

struct Start {
  Entry entry;
  std::string moduleFile;  // the module the entry needs built
};

// The title menu, the waiting room at once (as Play on the title menu opens it: the budget goes
// to the floor rather than to the way in), and every treatment of the tree opened at once,
// untimed and against the clock.
std::vector<Start> starts() {
  std::vector<Start> all = {{{"title", "", false}, "ClinovaIAP.so"},
                            {{"hub", "GamePlay", false}, "GamePlay.so"}};
  for (const auto& t : support::BUILT_TREATMENTS) {
    std::string name(t.className);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string file = std::string(t.className) + ".so";
    all.push_back({{name, std::string(t.key), false}, file});
    all.push_back({{name + "-clock", std::string(t.key), true}, file});
  }
  return all;
}

void PrintTo(const Start& start, std::ostream* os) { *os << start.entry.name; }

class Soak : public testing::TestWithParam<Start> {};

TEST_P(Soak, RandomInputNeverErrsNorDeadEnds) {
  const auto& start = GetParam();
  if (const char* only = std::getenv("CLINIC_SOAK_ENTRY"); only && start.entry.name != only)
    GTEST_SKIP() << "only " << only << " this run";
  const std::filesystem::path modules = CLINIC_MODULE_DIR;
  if (!std::filesystem::exists(modules / start.moduleFile))
    GTEST_SKIP() << start.moduleFile << " is not built";
  for (auto seed : seeds()) {
    Outcome outcome;
    {
      SoakPlayer player(seed, start.entry, modules, kStandIns);
      outcome = player.play(events());
    }
    std::cerr << "soak: seed " << seed << " from " << start.entry.name << ": "
              << outcome.eventsPlayed << " events, " << outcome.ticks << " ticks, "
              << outcome.restarts << " exits, " << outcome.standInStops << " stops on a stand-in, "
              << outcome.unbuiltLoads << " loads of a module not built"
              << (outcome.failed ? ", FAILED" : "") << "\n";
    EXPECT_FALSE(outcome.failed) << outcome.why;
  }
}

INSTANTIATE_TEST_SUITE_P(Starts, Soak, testing::ValuesIn(starts()),
                         [](const testing::TestParamInfo<Start>& info) {
                           std::string name = info.param.entry.name;
                           for (auto& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
}  // namespace soak
