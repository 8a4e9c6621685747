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
#include <fstream>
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

// Tolly's wishes and how a player answers each, `fig` standing for the figure she is in
// ("step.tolly1" at her desk, "step.tolly2" by the pets). The fights' own wishes are settled by
// settleAFight; "h_seat" also ends a fight.
struct WishAnswer {
  const char* wish;
  std::string (*lines)(const std::string& fig);
};
const std::array<WishAnswer, 13> WISHES{{
    {"h_phone", [](const std::string&) -> std::string { return "tap phone\n"; }},
    {"h_salinebottle", [](const std::string&) -> std::string { return "tap salinebottle\n"; }},
    {"h_calender", [](const std::string&) -> std::string { return "tap calender\n"; }},
    {"h_horse", [](const std::string&) -> std::string { return "tap horse\n"; }},
    {"h_plane", [](const std::string&) -> std::string { return "tap plane\n"; }},
    {"h_pets", [](const std::string&) -> std::string { return "tap droptolly1\n"; }},
    {"h_seat", [](const std::string&) -> std::string { return "tap droptolly2\n"; }},
    {"h_coffee",
     [](const std::string& fig) -> std::string {
       return "tap coffeemachine\n"
              "until step.coffeemachine frame 35 max 100\n"
              "drag hitcoffee to " +
              fig + ".tollyhit\n";
     }},
    {"h_burger",
     [](const std::string& fig) -> std::string { return "drag burger to " + fig + ".tollyhit\n"; }},
    {"h_juice",
     [](const std::string& fig) -> std::string { return "drag juice to " + fig + ".tollyhit\n"; }},
    {"h_letterpad",
     [](const std::string& fig) -> std::string {
       return "drag letterpad to " + fig + ".tollyhit\n";
     }},
    {"h_mobile",
     [](const std::string& fig) -> std::string { return "drag mobile to " + fig + ".tollyhit\n"; }},
    // The dress-up, played by dressUpTolly.
    {"h_dressup", nullptr},
}};

// The prop upgrades, whose star plays once on the floor (the saved "gameupgradeArray" holds
// those still to play) and whose unlock the upgrade screen plays once ("gamePlay<Item>").
constexpr std::array<const char*, 9> PROP_UPGRADES{
    "dustbin", "mobile", "burger", "horse", "salinebottle", "phone", "ac", "floor", "chair"};
int thresholdOf(std::string_view item) {
  for (const auto& up : UPGRADES) {
    std::string key = up.item;
    key[0] = char(std::tolower(static_cast<unsigned char>(key[0])));
    if (key == item) return up.threshold;
  }
  return -1;
}

// The weather behind the windows by the heart total.
std::string weatherFor(int hearts) {
  if (hearts >= 130) return "rain";
  if (hearts >= 35) return "snow";
  return "fair";
}

// What Tolly wears after her visit to the dress-up.
constexpr const char* kCap = "cap4";
constexpr const char* kDress = "docDress3";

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

// Where the bands leave their saved games, one folder each (CLINIC_LEVELS_SAVES for a run of
// its own, as the benchmark's, beside the test's).
fs::path bandSave(int lastLevel) {
  const char* own = std::getenv("CLINIC_LEVELS_SAVES");
  const fs::path folder = own ? fs::path(own) : fs::path(CLINIC_TEST_BIN_DIR) / "levels";
  return folder / ("after-level-" + std::to_string(lastLevel));
}
// Beside each saved game, what the run has seen up to then: the wishes answered, the weathers,
// the dress-up. A line a fact.
fs::path bandRecord(int lastLevel) {
  auto save = bandSave(lastLevel);
  return save.replace_filename(save.filename().string() + ".seen");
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
    std::ifstream record(bandRecord(band.first - 1));
    for (std::string fact; std::getline(record, fact);) seen_.insert(fact);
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
  // The fight's own last wish, "h_seat", is also one of Tolly's wishes by the pets: settleAFight
  // waits for it, so it is no sign of a fight here.
  bool aFightIsOn() const {
    const std::string x = now("step.fightCloud", "x");
    const std::string wish = wishShown();
    return (x != "-1000" && x.front() != '(') || wish == "h_fightpet" || wish == "h_fight";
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
          seen_.insert("wish h_fightpet");
        } else if (wish == "h_fight") {
          run("tap fightCloud\n");
          seen_.insert("wish h_fight");
        } else if (wish == "h_seat") {
          run("tap droptolly2\nwait 60\n");
          seen_.insert("wish h_seat");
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

  // The figure Tolly is in: at her desk or by the pets.
  std::string figure() const {
    return now("step.tolly2", "label") == "blank" ? "step.tolly1" : "step.tolly2";
  }
  bool answered(const std::string& wish) const { return seen_.count("wish " + wish) > 0; }

  // Tolly's wish on the floor, answered as the player answers it: while some kind of wish is
  // still to be answered the player waits for her next one; after that, one already showing is
  // answered. A dress-up wish once the dress-up has been visited is left to stand.
  void answerTolly(int level) {
    const bool allAnswered = std::all_of(WISHES.begin(), WISHES.end(),
                                         [this](const WishAnswer& w) { return answered(w.wish); });
    if (allAnswered && wishShown().empty()) return;
    for (int tick = 0; tick < 250 && wishShown().empty(); ++tick) driver->wait();
    const std::string wish = wishShown();
    if (wish.empty()) return;
    if (wish == "h_fightpet" || wish == "h_fight") return settleAFight(level);
    const auto it = std::find_if(WISHES.begin(), WISHES.end(),
                                 [&](const WishAnswer& w) { return w.wish == wish; });
    if (it == WISHES.end()) {
      ADD_FAILURE() << where(level, "", "Tolly's wish") << ": no answer known to " << wish;
      return;
    }
    if (!it->lines) {
      if (!seen_.count("dressup")) dressUpTolly(level);
      return;
    }
    const std::string fig = figure();
    onTheFloor(level, "", "Tolly's wish " + wish + " answered", [&] {
      run(it->lines(fig) + "expect step.tollyhint frame 1\n");
      run("until " + figure() + " label normal max 600\n");
    });
    seen_.insert("wish " + wish);
  }

  // Tolly taken to the dress-up (a tap on her, which also answers a wish to change her clothes),
  // given a doctor's coat and a cap (a fancy dress would take the cap off), and back on the floor
  // wearing them.
  void dressUpTolly(int level) {
    const std::string fig = figure();
    onTheFloor(level, "", "the dress-up visited", [&] {
      run("tap " + fig +
          ".tollyhit\n"
          "until dressUp exists true max 400\n"
          "until dressUp.iconPanel label end max 100\n"
          "wait 10\n"
          "tap doctorDressIcon\n"
          "until dressUp.panel1 frame 2 max 50\n"
          "drag " +
          kDress +
          " to dressUp.tolly\n"
          "tap btnPanelClose1\n"
          "until dressUp.iconPanel label end max 50\n"
          "tap doccapIcon\n"
          "until dressUp.panel1 frame 2 max 50\n"
          "drag " +
          kCap +
          " to dressUp.tolly\n"
          "tap btnPanelClose1\n"
          "until dressUp.iconPanel label end max 50\n"
          "tap btnBack\n"
          "until step exists true max 400\n"
          "until step.curtain frame 10 max 60\n"
          "wait 30\n");
    });
    seen_.insert("dressup");
    seen_.insert("wish h_dressup");
    checkTheOutfit(where(level, "", "back from the dress-up"));
  }

  // The outfit chosen in the dress-up is the saved game's and Tolly's on the floor.
  void checkTheOutfit(const std::string& at) {
    if (!seen_.count("dressup")) return;
    EXPECT_EQ(savedText("gameCap"), kCap) << at;
    EXPECT_EQ(savedText("gameDress"), kDress) << at;
    EXPECT_TRUE(wears(figure(), kCap) && wears(figure(), kDress))
        << at << ": Tolly on the floor does not wear " << kCap << " and " << kDress;
  }

  // Whether the piece `item` is on the figure at `fig`, in whatever part of her pose it sits.
  bool wears(const std::string& fig, const std::string& item) const {
    const std::function<bool(const rt::DisplayObject&)> holds = [&](const rt::DisplayObject& o) {
      if (o.name == item) return true;
      if (!o.isContainer()) return false;
      const auto& children = static_cast<const rt::Container&>(o).children();
      return std::any_of(children.begin(), children.end(),
                         [&](const auto& c) { return holds(*c); });
    };
    auto root = driver->find(fig);
    return root && holds(*root);
  }

  std::string savedText(const std::string& key) const {
    auto v = saved(key);
    const auto* text = v ? std::get_if<std::string>(&v->data()) : nullptr;
    return text ? *text : "(no text under " + key + ")";
  }
  std::vector<std::string> savedTexts(const std::string& key) const {
    auto v = saved(key);
    const auto* texts = v ? std::get_if<std::vector<std::string>>(&v->data()) : nullptr;
    return texts ? *texts : std::vector<std::string>{"(no texts under " + key + ")"};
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
    checkTheWeather(at);
    checkTheOutfit(at);
  }

  // Behind the windows: fair below 35 hearts, snow up to 129, then rain.
  void checkTheWeather(const std::string& at) {
    const std::string weather = weatherFor(hearts_);
    EXPECT_EQ(now("step.bg.snowMC.snow", "exists") == "true", weather == "snow")
        << at << ": the snow at " << hearts_ << " hearts";
    EXPECT_EQ(now("step.bg.rainMc", "frame") != "1", weather == "rain")
        << at << ": the rain at " << hearts_ << " hearts";
    seen_.insert("weather " + weather);
  }

  // Every upgrade is earned once the total reaches it, and none before.
  void checkUpgrades(const std::string& at) {
    for (const auto& up : UPGRADES) {
      const bool earned = savedFlag(std::string("gameFreePer") + up.item);
      EXPECT_EQ(earned, hearts_ >= up.threshold)
          << at << ": " << up.item << " at " << hearts_ << " hearts";
      if (earned) seenUpgrades_.insert(up.item);
    }
    // Each earned prop has had its one star on the floor; the others wait for theirs.
    std::vector<std::string> starsToCome;
    for (const char* item : PROP_UPGRADES)
      if (hearts_ < thresholdOf(item)) starsToCome.emplace_back(item);
    EXPECT_EQ(savedTexts("gameupgradeArray"), starsToCome)
        << at << ": the props' stars still to play at " << hearts_ << " hearts";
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
      // The screen has played the unlock of the prop earned, once (snow and rain keep no mark).
      for (const auto& up : UPGRADES) {
        const std::string item = up.item;
        if (up.threshold != hearts_ || item == "Snow" || item == "Rain") continue;
        EXPECT_TRUE(savedFlag("gamePlay" + item))
            << where(level, pet, "the upgrade screen") << ": " << item << "'s unlock not kept";
      }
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
      answerTolly(level);
      if (testing::Test::HasFatalFailure()) return;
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
    std::ofstream record(bandRecord(lastLevel));
    for (const auto& fact : seen_) record << fact << "\n";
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
  // What the run has seen so far, carried from band to band: "wish h_phone", "weather snow",
  // "dressup".
  std::set<std::string> seen_;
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
  for (const auto& w : WISHES)
    EXPECT_TRUE(answered(w.wish)) << "Tolly's wish " << w.wish << " never answered in the run";
  for (const char* wish : {"h_fightpet", "h_fight"})
    EXPECT_TRUE(answered(wish)) << "no pets' fight brought Tolly's wish " << wish;
  for (const char* weather : {"fair", "snow", "rain"})
    EXPECT_TRUE(seen_.count(std::string("weather ") + weather) > 0)
        << "the " << weather << " weather never seen on the floor";
  EXPECT_TRUE(seen_.count("dressup") > 0) << "the dress-up never visited";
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
