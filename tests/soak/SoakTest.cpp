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
  // A start that plays the code of another start on other data (the floor on a later morning,
  // the dress-up): CI gives it one seed of half the budget, the long soak its whole budget.
  bool brief = false;
};

// `module` names the module file the start needs, when it is not the one it opens.
Start start(std::string name, std::string openKey, std::string module = "", bool clock = false,
            std::filesystem::path save = {}, std::string reach = {}) {
  Start s;
  s.brief = !save.empty();
  s.moduleFile = (module.empty() ? openKey : module) + ".so";
  s.entry.name = std::move(name);
  s.entry.openKey = std::move(openKey);
  s.entry.clock = clock;
  s.entry.save = std::move(save);
  s.entry.reach = std::move(reach);
  return s;
}

// Saved games of mornings further on (tests/soak/saves/level-<n>/), as the run through every
// level leaves them: the level's pets seated, the props and upgrades of its hearts out.
const std::filesystem::path kSaves =
    std::filesystem::path(CLINIC_TESTS_SOURCE_DIR) / "soak" / "saves";
// The floor of a saved game shown, and its heart total the saved one: a save the game could not
// read would have the run play a new game instead.
std::string toTheFloorWith(const std::string& hearts) {
  return "until step exists true max 300\n"
         "until step.curtain frame 10 max 60\n"
         "expect step.hud.heartTxt text " +
         hearts + "\n";
}
// From the floor, as the player gets there: a tap on Tolly, her laugh, and the hub's curtain.
const std::string kOnToTheDressup =
    "tap step.tolly1.tollyhit\n"
    "until dressUp exists true max 400\n"
    "until dressUp.iconPanel label end max 100\n";

// The title menu; the waiting room at once (as Play on the title menu opens it: the budget goes
// to the floor rather than to the way in) on a new game and on the mornings of later levels;
// the dress-up; and every treatment of the tree opened at once, untimed and against the clock.
std::vector<Start> starts() {
  std::vector<Start> all = {
      start("title", "", "ClinovaIAP"),
      start("floor-1", "GamePlay"),
      start("floor-5", "GamePlay", "", false, kSaves / "level-5", toTheFloorWith("29")),
      start("floor-12", "GamePlay", "", false, kSaves / "level-12", toTheFloorWith("98")),
      start("floor-25", "GamePlay", "", false, kSaves / "level-25", toTheFloorWith("MAX")),
      start("dressup", "GamePlay", "", false, kSaves / "level-12",
            toTheFloorWith("98") + kOnToTheDressup)};
  for (const auto& t : support::BUILT_TREATMENTS) {
    std::string name(t.className);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    all.push_back(start(name, std::string(t.key), std::string(t.className)));
    all.push_back(start(name + "-clock", std::string(t.key), std::string(t.className), true));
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
  auto runSeeds = seeds();
  int budget = events();
  if (start.brief && !std::getenv("CLINIC_SOAK_SEEDS")) runSeeds.resize(1);
  if (start.brief && !std::getenv("CLINIC_SOAK_EVENTS")) budget /= 2;
  for (auto seed : runSeeds) {
    Outcome outcome;
    {
      SoakPlayer player(seed, start.entry, modules, kStandIns);
      outcome = player.play(budget);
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
