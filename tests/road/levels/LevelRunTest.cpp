// Every level of the game played as a child plays it, through the real shell and every module
// file built: each pet that walks in tapped, sent up untimed or against the clock, treated through
// its treatment's own play-through and paid; each day ended through the notepad; the saved game on
// disk checked after each day. The run is cut into bands of levels, each a test of its own that
// continues the saved game the band before it left (ctest orders them, tests/CMakeLists.txt).
//
// A pet whose treatment is not built yet is sent up all the same: the loader's cover must show and
// lead back to the floor, and the pet is then sent home, so the day still ends on its target. The
// test names every treatment it found missing, so the run stays whole as treatments land.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "road/RoadTest.hpp"
#include "support/BuiltTreatments.hpp"

namespace road {
namespace {

namespace fs = std::filesystem;

struct Visit {
  const char* pet;
  int treatment;  // 1 for "treatment1", 2 for "treatment2"
};
using Day = std::vector<Visit>;

// Who walks in on each level, in order of arrival.
const std::array<Day, 31> LEVELS{{
    {{"ycat", 1}},
    {{"ycat", 2}, {"rabbit", 1}},
    {{"ycat", 1}, {"rabbit", 2}, {"turtle", 1}},
    {{"rabbit", 1}, {"ycat", 2}, {"wcat", 1}, {"parrot", 1}},
    {{"ycat", 1}, {"parrot", 2}, {"wcat", 2}, {"dog", 1}},
    {{"ycat", 2}, {"parrot", 1}, {"rabbit", 2}, {"bird", 1}},
    {{"parrot", 2}, {"dog", 2}, {"fish", 1}},
    {{"rabbit", 1}, {"ycat", 1}, {"parrot", 1}, {"bird", 2}},
    {{"turtle", 2}, {"parrot", 2}, {"bird", 1}},
    {{"ycat", 2}, {"bird", 1}, {"turtle", 1}},
    {{"ycat", 1}, {"parrot", 1}, {"dog", 1}, {"bird", 2}},
    {{"rabbit", 2}, {"turtle", 2}, {"parrot", 2}, {"fish", 2}},
    {{"rabbit", 1}, {"ycat", 2}, {"parrot", 1}, {"wcat", 1}},
    {{"dog", 2}, {"parrot", 2}, {"ycat", 1}, {"fish", 1}},
    {{"ycat", 2}, {"turtle", 1}, {"parrot", 1}, {"bird", 1}},
    {{"ycat", 1}, {"parrot", 2}, {"fish", 2}, {"rabbit", 2}},
    {{"fish", 1}, {"parrot", 1}, {"rabbit", 1}, {"turtle", 2}, {"bird", 2}},
    {{"wcat", 2}, {"rabbit", 2}, {"ycat", 2}, {"fish", 2}},
    {{"ycat", 1}, {"dog", 1}, {"turtle", 1}},
    {{"ycat", 2}, {"rabbit", 1}, {"turtle", 2}},
    {{"wcat", 1}, {"fish", 1}, {"rabbit", 2}, {"ycat", 1}},
    {{"ycat", 2}, {"fish", 2}, {"turtle", 1}, {"bird", 1}},
    {{"rabbit", 2}, {"fish", 2}, {"turtle", 2}},
    {{"parrot", 2}, {"wcat", 2}, {"dog", 2}, {"bird", 2}},
    {{"rabbit", 1}, {"dog", 1}, {"parrot", 1}},
    {{"ycat", 1}, {"fish", 1}, {"wcat", 1}, {"parrot", 2}},
    {{"ycat", 2}, {"rabbit", 2}, {"parrot", 1}, {"dog", 2}},
    {{"rabbit", 1}, {"wcat", 2}, {"turtle", 1}, {"bird", 1}},
    {{"wcat", 1}, {"dog", 1}, {"rabbit", 2}},
    {{"bird", 2}, {"ycat", 1}, {"parrot", 2}},
    {{"ycat", 2}, {"dog", 2}, {"fish", 2}, {"bird", 2}},
}};

// The upgrades the heart total earns, each stored under "gameFreePer<Item>".
struct Upgrade {
  int threshold;
  const char* item;
};
constexpr std::array<Upgrade, 11> UPGRADES{{{5, "Dustbin"},
                                            {35, "Snow"},
                                            {50, "Mobile"},
                                            {60, "Burger"},
                                            {75, "Horse"},
                                            {90, "Salinebottle"},
                                            {100, "Phone"},
                                            {120, "Ac"},
                                            {130, "Rain"},
                                            {150, "Floor"},
                                            {180, "Chair"}}};
// The hearts of each heart of the rating.
constexpr std::array<int, 5> RATING_HEARTS{5, 35, 90, 120, 180};

const std::array<const char*, 8> PETS{"ycat",   "rabbit", "turtle", "wcat",
                                      "parrot", "dog",    "bird",   "fish"};

std::string savedPetKey(const std::string& pet) {
  if (pet == "ycat") return "YCat";
  if (pet == "wcat") return "WCat";
  std::string part = pet;
  part[0] = char(std::toupper(static_cast<unsigned char>(part[0])));
  return part;
}

const support::BuiltTreatment* builtFor(const Visit& visit) {
  const std::string key = std::string(visit.pet) + "treatment" + std::to_string(visit.treatment);
  for (const auto& t : support::BUILT_TREATMENTS)
    if (t.key == key) return &t;
  return nullptr;
}

int ratingOf(int hearts) {
  return int(std::count_if(RATING_HEARTS.begin(), RATING_HEARTS.end(),
                           [hearts](int h) { return hearts >= h; }));
}

std::string heartText(int hearts) { return hearts > 180 ? "MAX" : std::to_string(hearts); }

// One band of the run: its levels, and whether it goes on past the table's last row.
struct Band {
  int first;
  int last;
};
void PrintTo(const Band& band, std::ostream* os) { *os << band.first << "-" << band.last; }

constexpr int kLastLevel = 31;
// Days skipped after the run, to see the levels drawn past the table's end.
constexpr int kDaysAfterTheTable = 60;

// Where the bands leave their saved games, one folder each.
fs::path bandSave(int lastLevel) {
  return fs::path(CLINIC_TEST_BIN_DIR) / "levels" / ("after-level-" + std::to_string(lastLevel));
}

class LevelRun : public RoadTest, public testing::WithParamInterface<Band> {
 protected:
  void beforeTheGame() override {
    started_ = std::chrono::steady_clock::now();
    const Band band = GetParam();
    if (band.first == 1) return;
    const auto from = bandSave(band.first - 1);
    if (!fs::exists(from)) {
      missingSave_ = from.string();
      return;
    }
    fs::copy(from, scratch / "store", fs::copy_options::recursive);
    if (band.first == kLastLevel) setTheMorningOfTheLastLevel();
  }

  // The game comes to level 31 only by a draw of 2 to 31 after level 30 (one in thirty), so its
  // morning is set in the saved game the band before left: level 31, nobody seated yet and the
  // day's counts its own. The floor then seats the day as it does after a start before the door.
  void setTheMorningOfTheLastLevel() {
    rt::Store store(scratch / "store");
    auto game = store.getLocal("420");
    const int pets = int(LEVELS[kLastLevel - 1].size());
    game->set("gameCurrentLevel", kLastLevel);
    game->set("gamePos", std::vector<double>{});
    game->set("gamePosArray", std::vector<double>{});
    game->set("gamemaxPatients", pets);
    game->set("gametotalPatients", pets);
    game->set("gameattendedPatient", 0);
    for (const char* pet : PETS) {
      game->set("game" + savedPetKey(pet) + "Present", false);
      game->set("game" + savedPetKey(pet) + "orderRecieved", false);
    }
    ASSERT_TRUE(game->flush()) << "the morning of level 31 not written";
  }

  // A step of the run: a failure inside it names the level, the pet and the step.
  void step(int level, const std::string& pet, const std::string& what,
            const std::function<void()>& body) {
    try {
      body();
    } catch (const std::exception& e) {
      throw rt::DriverError("level " + std::to_string(level) + (pet.empty() ? "" : ", " + pet) +
                            ", " + what + ": " + e.what());
    }
  }
  std::string where(int level, const std::string& pet, const std::string& what) const {
    return "level " + std::to_string(level) + (pet.empty() ? "" : ", " + pet) + ", " + what;
  }

  // The wish Tolly's bubble shows once it has opened, or "".
  std::string wishShown() const {
    return now("step.tollyhint", "label") == "end" ? now("step.tollyhint.tollyhint1", "label") : "";
  }
  bool aFightIsOn() const {
    const std::string x = now("step.fightCloud", "x");
    const std::string wish = wishShown();
    return (x != "-1000" && x.front() != '(') || wish == "h_fightpet" || wish == "h_fight" ||
           wish == "h_seat";
  }
  // Two pets side by side may start a fight once a visit of the floor: Tolly asks to go to the
  // pets, to break it up, and to go back to her desk, and the player does each.
  void settleAFight(int level) {
    ++fights_;
    step(level, "", "the pets' fight settled", [&] {
      for (int tick = 0; tick < 3000; ++tick) {
        const std::string wish = wishShown();
        if (wish == "h_fightpet") {
          run("tap droptolly1\n");
        } else if (wish == "h_fight") {
          run("tap fightCloud\n");
        } else if (wish == "h_seat") {
          run("tap droptolly2\nwait 60\n");
          return;
        }
        driver->wait();
      }
      throw rt::DriverError("the fight still on after 3000 ticks");
    });
  }
  // A step on the floor; a fight of the pets that gets in its way is settled first, and the
  // step played again.
  void onTheFloor(int level, const std::string& pet, const std::string& what,
                  const std::function<void()>& body) {
    if (aFightIsOn()) settleAFight(level);
    try {
      body();
      return;
    } catch (const std::exception& e) {
      if (!aFightIsOn()) throw rt::DriverError(where(level, pet, what) + ": " + e.what());
    }
    settleAFight(level);
    step(level, pet, what, body);
  }

  // The floor of a saved game opened again from the title menu.
  void backToTheFloor() {
    run(TITLE_TO_PLAY +
        "until step exists true max 300\n"
        "until step.curtain frame 10 max 60\n"
        "wait 300\n");
  }

  // The day as it starts: the level's pets seated, nothing left over from the day before, the
  // upgrades the heart total has earned and none beyond.
  void checkTheDayBegun(int level) {
    const std::string at = where(level, "", "the day begun");
    EXPECT_EQ(savedNumber("gameCurrentLevel"), level) << at;
    EXPECT_EQ(savedNumber("gameHeart"), hearts_) << at;
    const Day& day = LEVELS[level - 1];
    auto seats = saved("gamePos");
    std::set<std::string> today;
    for (const auto& visit : day) {
      today.insert(visit.pet);
      const std::string label = "treatment" + std::to_string(visit.treatment);
      EXPECT_TRUE(waitsFor(visit.pet, label)) << where(level, visit.pet, "seated for " + label);
    }
    const auto* seatList = seats ? std::get_if<std::vector<double>>(&seats->data()) : nullptr;
    if (!seatList) {
      ADD_FAILURE() << at << ": no stored seat list";
    } else {
      EXPECT_EQ(seatList->size(), day.size())
          << at << ": one seat a pet of today, the seats of yesterday cleared";
    }
    for (const char* pet : PETS) {
      const std::string key = savedPetKey(pet);
      EXPECT_FALSE(savedFlag("game" + key + "orderRecieved")) << at << ": " << pet;
      EXPECT_EQ(savedFlag("game" + key + "Present"), today.count(pet) > 0) << at << ": " << pet;
    }
    EXPECT_FALSE(savedFlag("gameisAllAttended")) << at;
    checkUpgrades(at);
  }

  // Every upgrade is earned once the total reaches it, and none before.
  void checkUpgrades(const std::string& at) {
    for (const auto& up : UPGRADES) {
      const bool earned = savedFlag(std::string("gameFreePer") + up.item);
      EXPECT_EQ(earned, hearts_ >= up.threshold)
          << at << ": " << up.item << " at " << hearts_ << " hearts";
      if (earned) seenUpgrades_.insert(up.item);
    }
  }

  // The rating panel shows as many hearts as the total has earned, and keeps the last one.
  void checkTheRating(int level) {
    const int rating = ratingOf(hearts_);
    if (rating == 0) return;
    onTheFloor(level, "", "the rating panel", [&] {
      run("tap nameHud\n"
          "until step.ratingPanel label end max 60\n"
          "wait 5\n"
          "tap btn_RateClose\n"
          "until step.ratingPanel frame 1 max 20\n");
    });
    EXPECT_TRUE(savedFlag("gameisRateChk" + std::to_string(rating)))
        << where(level, "", "the rating") << ": " << hearts_ << " hearts";
  }

  // A pet whose treatment is not built: the loader's cover, the way back, and the pet sent home.
  void sendHome(int level, const Visit& visit) {
    const std::string pet = visit.pet;
    missing_.insert(pet + "treatment" + std::to_string(visit.treatment));
    onTheFloor(level, pet, "the loader's cover", [&] {
      run("tap patient" + pet +
          "\n"
          "until step.petInfo label end max 100\n"
          "tap btn_Treatment\n"
          "until /SWCClass.curtain.coverFailed visible true max 300\n"
          "recorded Cannot load\n"
          "tap coverFailed\n"
          "until step.patient" +
          pet +
          " exists true max 900\n"
          "wait 100\n");
    });
    onTheFloor(level, pet, "sent home", [&] {
      run("tap patient" + pet +
          "\n"
          "until step.petInfo label end max 100\n"
          "tap btn_Exit\n"
          "until step.exitPopup label end max 100\n"
          "tap step.exitPopup.btnYes\n"
          "until step.patient" +
          pet + " x -1000 max 900\n");
    });
    EXPECT_EQ(savedNumber("gameHeart"), hearts_) << where(level, pet, "sent home unpaid");
  }

  // A built treatment played through; the pet comes back cured and pays.
  void treat(int level, const Visit& visit, const support::BuiltTreatment& treatment, bool clock,
             bool endsTheDay) {
    const std::string pet = visit.pet;
    const std::string how = clock ? "against the clock" : "untimed";
    const std::string_view script = clock ? treatment.clockPlay : treatment.plainPlay;
    if (script.empty()) {
      ADD_FAILURE() << where(level, pet, how) << ": " << treatment.folder << " has no play-through";
      return;
    }
    onTheFloor(level, pet, "sent up " + how,
               [&] { sendUp(pet, clock ? "btn_Clock" : "btn_Treatment"); });
    step(level, pet, "treated " + how + " (" + std::string(script) + ")",
         [&] { play(std::string(script)); });
    step(level, pet, "back cured",
         [&] { run("until step.patient" + pet + " label happy max 900\n"); });
    const int paid = int(savedNumber("gameHeart")) - hearts_;
    if (clock) {
      EXPECT_TRUE(paid >= 1 && paid <= 3) << where(level, pet, "paid") << ": " << paid;
      ++clockCures_;
    } else {
      EXPECT_EQ(paid, 1) << where(level, pet, "paid");
      ++plainCures_;
    }
    hearts_ += paid;
    EXPECT_TRUE(savedFlag("game" + savedPetKey(pet) + "orderRecieved"))
        << where(level, pet, "cured and saved");
    if (endsTheDay) return;
    const bool onAThreshold =
        std::any_of(UPGRADES.begin(), UPGRADES.end(),
                    [this](const Upgrade& u) { return u.threshold == hearts_; });
    if (onAThreshold) {
      // A cure that lands on an upgrade's threshold opens the upgrade screen in place of the floor.
      step(level, pet, "the upgrade screen at " + std::to_string(hearts_) + " hearts", [&] {
        run("until upgradeScreen exists true max 900\n"
            "until upgradeScreen.curtain frame 10 max 60\n"
            "wait 60\n"
            "tap btnBack\n"
            "until step exists true max 120\n"
            "until step.curtain frame 10 max 60\n"
            "wait 60\n");
      });
      ++upgradeScreens_;
    } else {
      step(level, pet, "the heart flown to the bar",
           [&] { run("until step.hud.heartTxt text " + heartText(hearts_) + " max 900\n"); });
    }
  }

  // Plays the day of `level` from its pets seated to the next day's pets seated.
  void playTheDay(int level) {
    checkTheDayBegun(level);
    checkTheRating(level);
    const Day& day = LEVELS[level - 1];
    std::vector<std::pair<Visit, const support::BuiltTreatment*>> toTreat;
    for (const auto& visit : day) {
      if (const auto* t = builtFor(visit))
        toTreat.emplace_back(visit, t);
      else
        sendHome(level, visit);
    }
    const int heartsBeforeCures = hearts_;
    for (size_t i = 0; i < toTreat.size(); ++i) {
      // Both ways occur on most days, in turn along the run.
      const bool clock = (level + int(i)) % 2 == 1;
      treat(level, toTreat[i].first, *toTreat[i].second, clock, i + 1 == toTreat.size());
      if (testing::Test::HasFatalFailure()) return;
    }
    const int cures = int(toTreat.size());
    step(level, "", "the day's notepad", [&] {
      if (cures == 0) {
        // Every pet was sent home: the last one to leave opens the notepad, with no bonus.
        run("until step.nextdayPanel label end max 900\n");
        return;
      }
      run("until step.nextdayPanel label end max 1500\n");
    });
    const int bonus = cures == 0 ? 0 : (level == 1 ? 1 : cures - 1);
    EXPECT_EQ(savedNumber("gameHeart"), hearts_ + bonus)
        << where(level, "", "the day's bonus") << " after " << cures << " cures, "
        << hearts_ - heartsBeforeCures << " hearts paid";
    hearts_ = int(savedNumber("gameHeart"));
    for (size_t i = 0; i < day.size(); ++i) {
      const bool cured = builtFor(day[i]) != nullptr;
      EXPECT_EQ(now("step.nextdayPanel.inpanel.box" + std::to_string(i + 1) + ".charLock", "label"),
                cured ? "check" : "gone")
          << where(level, day[i].pet, "its photo on the notepad");
    }
    step(level, "", "the next day", [&] { run("tap btn_NextDay\n" + NIGHT_TO_NEXT_DAY); });
  }

  // The day ended through the notepad's question with nobody treated.
  void skipDay(int level) {
    onTheFloor(level, "", "the day skipped", [&] { skipTheDay(); });
  }

  void TearDown() override {
    if (stage) ticks_ = stage->frameCount();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::cout << "[ levels   ] " << ticks_ << " ticks in " << seconds << " s ("
              << (seconds > 0 ? double(ticks_) / seconds : 0) << " ticks a second), peak resident "
              << usage.ru_maxrss / 1024 << " MB\n";
    std::ostringstream summary;
    summary << plainCures_ << " pets cured untimed, " << clockCures_ << " against the clock, "
            << upgradeScreens_ << " upgrade screens opened by a cure, " << hearts_ << " hearts";
    summary << ", " << fights_ << " pets' fights settled";
    std::cout << "[ levels   ] " << summary.str() << "\n";
    if (!missing_.empty()) {
      std::cout << "[ levels   ] treatments not built yet (their pets sent home):";
      for (const auto& m : missing_) std::cout << " " << m;
      std::cout << "\n";
    }
    RoadTest::TearDown();
  }

  void keepTheSave(int lastLevel) {
    ticks_ = stage->frameCount();
    closeGame();
    const auto to = bandSave(lastLevel);
    fs::remove_all(to);
    fs::create_directories(to.parent_path());
    fs::copy(scratch / "store", to, fs::copy_options::recursive);
  }

  std::string missingSave_;
  int hearts_ = 0;
  int plainCures_ = 0;
  int clockCures_ = 0;
  int upgradeScreens_ = 0;
  int fights_ = 0;
  std::uint64_t ticks_ = 0;
  std::chrono::steady_clock::time_point started_;
  std::set<std::string> missing_;
  std::set<std::string> seenUpgrades_;
};

TEST_P(LevelRun, EveryPetTreatedEveryDaySaved) {
  const Band band = GetParam();
  ASSERT_TRUE(missingSave_.empty())
      << "levels " << band.first << "-" << band.last
      << " continue the saved game of the band before, not found at " << missingSave_;
  if (band.first == 1)
    toTheFloor();
  else
    step(band.first, "", "the saved game opened again", [&] { backToTheFloor(); });
  hearts_ = int(savedNumber("gameHeart"));

  for (int level = band.first; level <= std::min(band.last, kLastLevel - 1); ++level) {
    playTheDay(level);
    if (HasFatalFailure()) return;
    const int next = int(savedNumber("gameCurrentLevel"));
    if (level < kLastLevel - 1) {
      ASSERT_EQ(next, level + 1) << where(level, "", "the next level");
    } else {
      ASSERT_TRUE(next >= 2 && next <= kLastLevel)
          << where(level, "", "the next level") << ": drawn " << next;
    }
  }
  if (band.last < kLastLevel) {
    keepTheSave(band.last);
    return;
  }
  // Level 31 (its morning set in the saved game, beforeTheGame), and after it a level drawn
  // from 2 to 31, played like any other.
  playTheDay(kLastLevel);
  if (HasFatalFailure()) return;
  const int after = int(savedNumber("gameCurrentLevel"));
  ASSERT_TRUE(after >= 2 && after <= kLastLevel) << "after level 31 the level drawn is " << after;
  playTheDay(after);
  if (HasFatalFailure()) return;
  for (const auto& up : UPGRADES) {
    if (hearts_ >= up.threshold) {
      EXPECT_TRUE(seenUpgrades_.count(up.item) > 0) << up.item << " never seen earned";
    }
  }
  // Then the days go on as the table's rule says: each level the one after the last, and past
  // 30 one drawn from 2 to 31, never level 1 again.
  std::set<int> seen;
  for (int day = 0, level = int(savedNumber("gameCurrentLevel")); day < kDaysAfterTheTable; ++day) {
    skipDay(level);
    if (HasFatalFailure()) return;
    const int next = int(savedNumber("gameCurrentLevel"));
    if (level < kLastLevel - 1) {
      ASSERT_EQ(next, level + 1) << "the day after level " << level;
    } else {
      ASSERT_TRUE(next >= 2 && next <= kLastLevel) << "after level " << level << " drawn " << next;
    }
    seen.insert(next);
    level = next;
  }
  EXPECT_GT(seen.size(), 10u) << "levels seen in " << kDaysAfterTheTable << " days";
}

INSTANTIATE_TEST_SUITE_P(Bands, LevelRun,
                         testing::Values(Band{1, 4}, Band{5, 11}, Band{12, 18}, Band{19, 24},
                                         Band{25, 30}, Band{31, 31}),
                         [](const auto& info) {
                           return "Levels" + std::to_string(info.param.first) + "To" +
                                  std::to_string(info.param.last);
                         });

}  // namespace
}  // namespace road
