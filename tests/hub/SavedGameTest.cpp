// The saved game "420": the first run's 86 keys, every key through a save and a load, the
// damaged values the store may hold, and the two resets.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "hub/HubTest.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/save/SaveKeys.hpp"
#include "rt/store.hpp"

namespace hub_testing {
namespace {

using rt::Value;
// The same moment the fixture's clock is fixed at, so a date that falls back to today can be
// compared exactly.
const rt::DateTime kToday{2026, 3, 14, 9, 30, 0, 0};

// Copies the values out, so a snapshot stays as it was while later saves change the file. Being a
// map, it can be compared by key and by size.
std::map<std::string, Value> valuesOf(const rt::StoreObject& save) {
  std::map<std::string, Value> out;
  for (const auto& key : save.keys())
    if (auto v = save.get(key)) out.emplace(key, *v);
  return out;
}

class SavedGameTest : public HubTest {};

TEST_F(SavedGameTest, FirstRunWritesEveryKeyWithItsFirstRunValue) {
  openHub();
  auto saved = valuesOf(*savedOnDisk());
  // Two kinds of nothing are kept apart here: clothes and tools start as the text "null", while
  // gameVezu and the treatments start as rt::noText. The reader treats them differently too, as
  // the case CapAsNoText shows.
  std::map<std::string, Value> expected{
      {"gameCurrentLevel", 1},
      {"gameVezu", rt::noText},
      {"gameVezuPos", 0},
      {"gameStatus", false},
      {"gamePatientsArray", std::vector<std::string>{}},
      {"gamePos", std::vector<double>{}},
      {"gamePosArray", std::vector<double>{}},
      {"gameClockMode", false},
      {"gameisAllObjectAppear", false},
      {"gamestartDressupTutorial", false},
      {"gamecurrentBarFrame", 0},
      {"gameDress", "null"},
      {"gamePrevDress", "defaultDress"},
      {"gameCap", "null"},
      {"gameMask", "null"},
      {"gameTool", "null"},
      {"prevgameDress", "defaultDress"},
      {"prevgameCap", "null"},
      {"prevgameMask", "null"},
      {"prevgameTool", "null"},
      {"gameHeart", 0},
      {"gameClockHeart", 0},
      {"gameattendedPatient", 0},
      {"gamemaxPatients", 0},
      {"gametotalPatients", 0},
      {"gametargetCompleted", false},
      {"gameDate", kToday},
      {"gameCalDate", kToday},
      {"gameisAllAttended", false},
      {"gameupgradeArray",
       std::vector<std::string>{"dustbin", "mobile", "burger", "horse", "salinebottle", "phone",
                                "ac", "floor", "chair"}},
  };
  // Three keys for each of eight pets make 24. The spelling orderRecieved is part of the stored
  // key and must stay as it is, or existing saves would lose the value.
  for (const char* pet : {"Rabbit", "YCat", "Turtle", "WCat", "Parrot", "Bird", "Fish", "Dog"}) {
    expected.emplace(std::string("game") + pet + "Treatment", rt::noText);
    expected.emplace(std::string("game") + pet + "orderRecieved", false);
    expected.emplace(std::string("game") + pet + "Present", false);
  }
  for (const char* item :
       {"Phone", "Dustbin", "Mobile", "Burger", "Horse", "Salinebottle", "Ac", "Floor", "Chair"}) {
    expected.emplace(std::string("gameFreePer") + item, false);
    expected.emplace(std::string("gamePlay") + item, false);
  }
  // Snow and rain have a gameFreePer key but no gamePlay key, so their unlock does not outlive the
  // run. Later tests count on this for the snow.
  expected.emplace("gameFreePerSnow", false);
  expected.emplace("gameFreePerRain", false);
  for (int n = 2; n <= 8; ++n) expected.emplace("gameis" + std::to_string(n) + "up", false);
  for (int n = 1; n <= 5; ++n) expected.emplace("gameisRateChk" + std::to_string(n), false);

  // The list holds 30 keys, the pets add 24, the nine items 18, snow and rain 2, the upgrade flags
  // 7 and the rating flags 5, which makes 86. Since emplace drops a repeated key, this also
  // catches one listed twice. With equal sizes and each expected key found below, the save can
  // hold no extra key.
  ASSERT_EQ(expected.size(), 86u);
  EXPECT_EQ(saved.size(), 86u);
  for (const auto& [key, value] : expected) {
    auto it = saved.find(key);
    ASSERT_NE(it, saved.end()) << key;
    EXPECT_TRUE(it->second == value) << key;
  }
}

// Every stored member away from its start, as a clinic in the middle of a game.
void fillClinic(GamePlay& gp) {
  // Each value has to differ from its start and still be one the reader accepts. A value equal to
  // its start would hide a member that is never loaded, and one out of range would fall back and
  // look lost.
  auto& s = GamePlay::statics;
  s.currentLevel = 9;
  s.heartCollected = 77;
  // Equal to the hearts on purpose: on loading, the frame is worked out from the hearts, so
  // another number here would not come back.
  s.currentBarFrame = 77;
  s.attendedPatient = 1;
  s.maxPatients = 3;
  s.totalPatients = 2;
  s.targetCompleted = s.isAllAttended = s.isGameStart = s.isAllObjectAppear = true;
  s.startDressupTutorial = true;
  s.currentDress = "fancyDress4";
  s.currentCap = "cap10";
  s.currentMask = "mask7";
  s.currentTool = "tool6";
  s.prevDress = "docDress1";
  s.prevCap = "cap2";
  s.prevMask = "mask3";
  s.prevTool = "tool9";
  s.currentDate = {2027, 12, 31, 23, 59, 58, 250};
  // 29 February exists in 2028, a leap year, so this also shows that the date check does not
  // refuse a real leap day.
  s.currentCalDate = {2028, 2, 29, 8, 0, 0, 0};
  s.is2up = s.is3up = s.is4up = s.is5up = s.is6up = s.is7up = s.is8up = true;
  // The save has three keys for a pet; the fourth field has none and stays at false.
  for (auto& p : s.patient) p = {"treatment2", true, true, false};
  gp.currentVezuPos = 1;
  // Three seats, as many as maxPatients, all different and with two coordinates each below. The
  // reader drops both lists if one of these rules is broken.
  gp.currentPosNoArray = {8, 1, 4};
  gp.currentPosArray = {10.5, 20, 30, 40, 50, 60.25};
  gp.isClockMode = true;
  for (bool& f : gp.isFreePer) f = true;
  for (bool& f : gp.isPlay) f = true;
  gp.isRateChk1 = gp.isRateChk2 = gp.isRateChk3 = gp.isRateChk4 = gp.isRateChk5 = true;
  gp.upgradeArray = {"horse", "chair"};
  gp.clockheartCollected = 3;
}

TEST_F(SavedGameTest, EveryStoredMemberComesBackInTheNextRun) {
  openHub();
  // Taken before fillClinic, to prove further down that the values really moved away from the
  // first run's.
  auto firstRun = valuesOf(*savedOnDisk());
  fillClinic(*hub());
  hub()->updateSharedObject();
  auto saved = valuesOf(*savedOnDisk());

  newRun();
  auto next = rt::make<GamePlay>();  // reads, then saves what it read
  // The new run's statics and hub began at their defaults, so a value equal to the old one here
  // must have gone from the file into a member and out to the file again.
  auto reread = valuesOf(*savedOnDisk());
  EXPECT_EQ(reread.size(), 86u);
  for (const auto& [key, value] : saved) {
    EXPECT_TRUE(reread.at(key) == value) << key << " did not come back";
    // fillClinic leaves these three keys alone, so they keep their first-run values. For the
    // others this check fails when a new key is added without a line in fillClinic, which would
    // otherwise pass unnoticed.
    if (key != "gameVezu" && key != "gamePrevDress" && key != "gamePatientsArray") {
      EXPECT_FALSE(firstRun.at(key) == value) << key << " was not away from its start";
    }
  }
  EXPECT_EQ(GamePlay::statics.patient["dog"].Treatment, "treatment2");
  EXPECT_TRUE(next->isFreePer["rain"]);
  EXPECT_FALSE(next->isPlay["snow"]) << "the snow's unlock is not stored";
  EXPECT_EQ(GamePlay::statics.prevDress, "docDress1") << "prevgameDress wins over gamePrevDress";
}

TEST_F(SavedGameTest, TheHubsOwnSavePointsStoreTheState) {
  openHub();
  // The floor's start saves.
  GamePlay::statics.heartCollected = 12;
  // The hearts were changed in memory only, so finding 12 on disk proves that startGame itself
  // saves.
  hub()->startGame();
  EXPECT_TRUE(savedOnDisk()->get("gameHeart") == Value(12));
  // The new day saves after clearing the day.
  GamePlay::statics.patient["ycat"].Present = true;
  GamePlay::statics.attendedPatient = 2;
  // Both values set above must be back at their start on disk, which needs the clearing to come
  // before the save.
  hub()->createNewDay();
  auto save = savedOnDisk();
  EXPECT_TRUE(save->get("gameYCatPresent") == Value(false));
  EXPECT_TRUE(save->get("gameattendedPatient") == Value(0));
  EXPECT_TRUE(save->get("gameHeart") == Value(12)) << "a new day keeps the hearts";
}

// ---- Damaged saves ----

struct Damage {
  std::string name;
  std::function<void(rt::StoreObject&)> damage;
  // One entry for each line expected, so a key reported twice is listed twice.
  std::vector<std::string> reported;  // keys named on stderr
  // Gets the hub for the values kept in the object; the class-wide ones are read through S.
  std::function<void(const GamePlay&)> check;
  // googletest finds this by its name and prints the case's name instead of the raw bytes of the
  // struct.
  friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class DamagedSaveTest : public HubTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSaveTest, TheDamagedKeyFallsBackAloneAndIsNamed) {
  const Damage& d = GetParam();
  // Ends with a new run, so the hub made below reads the damaged file and not values still in
  // memory.
  writeSave(d.damage);
  testing::internal::CaptureStderr();
  auto gp = rt::make<GamePlay>();
  const std::string err = testing::internal::GetCapturedStderr();
  for (const auto& key : d.reported)
    EXPECT_NE(err.find(" " + key + " "), std::string::npos) << "no line names " << key << ":\n"
                                                            << err;
  // Together with the search above this fixes the output: the spaces around the key keep
  // gamePosArray from passing for gamePos, and the line count rules out a warning about a key that
  // was not damaged.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), long(d.reported.size())) << err;
  d.check(*gp);
  // The rest of the game is kept, and saved again.
  EXPECT_EQ(GamePlay::statics.currentTool, "tool5");
  // Proves that a repair saves the values it could read and does not replace the whole game with a
  // first run.
  EXPECT_TRUE(savedOnDisk()->get("gameTool") == Value("tool5"));
}

// Edits the JSON under the store, for entries that are wrong in a way a typed value cannot
// express. The file must exist already. Each stream is a temporary that closes at the end of its
// statement, so reading is finished before the file is opened for writing and cut to nothing.
void setRaw(const std::filesystem::path& file, const std::string& key, nlohmann::json entry) {
  nlohmann::json doc;
  std::ifstream(file) >> doc;
  doc["values"][key] = std::move(entry);
  std::ofstream(file) << doc.dump();
}

// A reference stays right across runs, because newRun assigns new contents to the same object.
const auto& S = GamePlay::statics;

// Each case damages the save of writeSave, whose values differ from the defaults: level 4 falls
// back to 1, 42 hearts to 0, docDress3 to "null". A check for the default therefore proves a
// fallback, and a check for 42 or docDress3 proves that the neighbours were left alone. Level 32
// is the case that is neither reported nor changed, since the hub chooses another level when it
// opens.
INSTANTIATE_TEST_SUITE_P(
    Keys, DamagedSaveTest,
    testing::Values(
        Damage{"LevelAsText",
               [](auto& s) { s.set("gameCurrentLevel", "4"); },
               {"gameCurrentLevel"},
               [](auto&) { EXPECT_EQ(S.currentLevel, 1); }},
        Damage{"LevelZero",
               [](auto& s) { s.set("gameCurrentLevel", 0); },
               {"gameCurrentLevel"},
               [](auto&) { EXPECT_EQ(S.currentLevel, 1); }},
        Damage{"LevelBeyondTheTableIsKeptForTheLevelChoice",
               [](auto& s) { s.set("gameCurrentLevel", 32); },
               {},
               [](auto&) { EXPECT_EQ(S.currentLevel, 32); }},
        Damage{"MarkOfASavedGameMissing",
               [](auto& s) { s.remove("gamePatientsArray"); },
               {"gamePatientsArray"},
               [](auto&) { EXPECT_EQ(S.heartCollected, 42) << "the clinic is not written over"; }},
        Damage{"MarkOfASavedGameAsNoText",
               [](auto& s) { s.set("gamePatientsArray", rt::noText); },
               {"gamePatientsArray"},
               [](auto&) { EXPECT_EQ(S.currentDress, "docDress3"); }},
        Damage{"MissingMask",
               [](auto& s) { s.remove("gameMask"); },
               {"gameMask"},
               [](auto&) { EXPECT_EQ(S.currentMask, "null"); }},
        Damage{"UnknownDress",
               [](auto& s) { s.set("gameDress", "docDress11"); },
               {"gameDress"},
               [](auto&) {
                 // docDress11 is text, as a dress should be, but not a name the game knows, so
                 // checking the type alone would let it through.
                 EXPECT_EQ(S.currentDress, "null");
                 EXPECT_EQ(S.heartCollected, 42);
               }},
        Damage{"CapOfAnotherKind",
               [](auto& s) { s.set("gameCap", 3); },
               {"gameCap"},
               [](auto&) { EXPECT_EQ(S.currentCap, "null"); }},
        Damage{"CapAsNoText",
               [](auto& s) { s.set("gameCap", rt::noText); },
               {"gameCap"},
               [](auto&) { EXPECT_EQ(S.currentCap, "null"); }},
        Damage{"ThirdTreatment",
               [](auto& s) { s.set("gameRabbitTreatment", "treatment3"); },
               {"gameRabbitTreatment"},
               [](auto&) { EXPECT_EQ(S.patient["rabbit"].Treatment, std::nullopt); }},
        Damage{"NegativeHearts",
               [](auto& s) { s.set("gameHeart", -4); },
               {"gameHeart"},
               [](auto&) {
                 // The type is right and only the range is wrong; the dress below shows that the
                 // repair stops at this key.
                 EXPECT_EQ(S.heartCollected, 0);
                 EXPECT_EQ(S.currentDress, "docDress3");
               }},
        Damage{"SeatNine",
               [](auto& s) { s.set("gamePos", std::vector<double>{9}); },
               {"gamePos", "gamePos", "gamePosArray"},
               [](const GamePlay& g) {
                 // Three lines are expected. Seat 9 is refused, which empties the seat list, and
                 // the empty list then no longer fits the two coordinates saved with it, so both
                 // keys are named as in PositionsOfAnotherLength.
                 EXPECT_TRUE(g.currentPosNoArray.empty());
                 EXPECT_TRUE(g.currentPosArray.empty());
               }},
        Damage{"SeatTakenTwice",
               [](auto& s) {
                 // Seat 5 is valid and four coordinates fit two seats, so the repetition is the
                 // only thing wrong.
                 s.set("gamePos", std::vector<double>{5, 5});
                 s.set("gamePosArray", std::vector<double>{1, 2, 3, 4});
               },
               {"gamePos", "gamePos", "gamePosArray"},
               [](const GamePlay& g) { EXPECT_TRUE(g.currentPosNoArray.empty()); }},
        Damage{"PositionsOfAnotherLength",
               [](auto& s) {
                 // The one saved seat needs two coordinates and gets four.
                 s.set("gamePosArray", std::vector<double>{1, 2, 3, 4});
               },
               {"gamePos", "gamePosArray"},
               [](const GamePlay& g) {
                 // Both lists go together, since seats and coordinates are matched by position and
                 // one without the other would place nobody correctly.
                 EXPECT_TRUE(g.currentPosNoArray.empty());
                 EXPECT_TRUE(g.currentPosArray.empty());
               }},
        Damage{"MoreSeatsThanTheLevelBrings",
               [](auto& s) {
                 // Five different seats and ten coordinates agree with each other, so only the
                 // number of patients can be the reason for refusing them.
                 s.set("gamePos", std::vector<double>{1, 2, 3, 4, 5});
                 // Round brackets make ten entries of 1.0; braces would make the two entries 10
                 // and 1.
                 s.set("gamePosArray", std::vector<double>(10, 1.0));
               },
               {"gamePos", "gamePosArray"},
               [](const GamePlay& g) { EXPECT_TRUE(g.currentPosNoArray.empty()); }},
        Damage{"StandingPlaceTwo",
               [](auto& s) { s.set("gameVezuPos", 2); },
               {"gameVezuPos"},
               [](const GamePlay& g) { EXPECT_EQ(g.currentVezuPos, 0); }},
        Damage{"UpgradeNobodyKnows",
               [](auto& s) {
                 // One unknown name discards the whole list, so "dustbin" is not kept alone.
                 s.set("gameupgradeArray", std::vector<std::string>{"dustbin", "rocket"});
               },
               {"gameupgradeArray"},
               [](const GamePlay& g) { EXPECT_EQ(g.upgradeArray, hub::FIRST_UPGRADE_ARRAY); }},
        Damage{"UpgradeTwice",
               [](auto& s) {
                 // The name is known, so this is refused for the repetition alone, and again the
                 // whole list falls back.
                 s.set("gameupgradeArray", std::vector<std::string>{"ac", "ac"});
               },
               {"gameupgradeArray"},
               [](const GamePlay& g) { EXPECT_EQ(g.upgradeArray, hub::FIRST_UPGRADE_ARRAY); }},
        Damage{"RatingAsText",
               [](auto& s) { s.set("gameisRateChk3", "yes"); },
               {"gameisRateChk3"},
               [](const GamePlay& g) { EXPECT_FALSE(g.isRateChk3); }},
        Damage{"StartedAsNumber",
               [](auto& s) { s.set("gameStatus", 1); },
               {"gameStatus"},
               [](auto&) { EXPECT_FALSE(S.isGameStart); }},
        Damage{"ClockHeartsFour",
               [](auto& s) { s.set("gameClockHeart", 4); },
               {"gameClockHeart"},
               [](const GamePlay& g) { EXPECT_EQ(g.clockheartCollected, 0); }},
        Damage{"DateAsNumber",
               [](auto& s) { s.set("gameDate", 20260314); },
               {"gameDate"},
               [](auto&) { EXPECT_TRUE(S.currentDate == kToday); }},
        Damage{"TodayCountsTooMany",
               [](auto& s) { s.set("gamemaxPatients", 9); },
               {"gamemaxPatients"},
               [](auto&) { EXPECT_EQ(S.maxPatients, 0); }}));

// A plain test on the parameterised fixture, so it must not call GetParam, which has no value
// here.
TEST_F(DamagedSaveTest, ADateThatDoesNotExistFallsBackToToday) {
  writeSave([](rt::StoreObject& s) { s.set("gameCalDate", rt::DateTime{2025, 6, 1, 0, 0, 0, 0}); });
  const auto file = scratch / "store" / rt::Store::fileNameFor("420");
  // The text has the right form and only the day is impossible, as February 2025 has 28 days. A
  // reader that checks the pattern alone would accept it or roll over into March.
  setRaw(file, "gameCalDate", {{"type", "date"}, {"value", "2025-02-30T10:00:00.000"}});
  // The file was changed behind the store's back, so a new store has to read it.
  newRun();
  testing::internal::CaptureStderr();
  auto gp = rt::make<GamePlay>();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("gameCalDate"), std::string::npos) << err;
  EXPECT_TRUE(GamePlay::statics.currentCalDate == kToday);
  EXPECT_EQ(GamePlay::statics.heartCollected, 42);
}

TEST_F(SavedGameTest, AFileThatDoesNotParseIsKeptAsideAndTheGameStartsAfresh) {
  std::filesystem::create_directories(scratch / "store");
  const auto file = scratch / "store" / rt::Store::fileNameFor("420");
  // Stops in the middle of an entry, as a write cut short would leave it. It is in place before
  // the hub first asks the store for the save.
  std::ofstream(file) << "{\"format\": 1, \"values\": {\"gameHeart\": ";
  testing::internal::CaptureStderr();
  openHub();
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::filesystem::exists(file.string() + ".corrupt"));
  EXPECT_EQ(GamePlay::statics.heartCollected, 0);
  // The fresh game is written out in full beside the file kept aside.
  EXPECT_EQ(valuesOf(*savedOnDisk()).size(), 86u);
  std::ifstream kept(file.string() + ".corrupt");
  std::string text((std::istreambuf_iterator<char>(kept)), {});
  EXPECT_EQ(text, "{\"format\": 1, \"values\": {\"gameHeart\": ")
      << "the damaged file is not overwritten";
}

TEST_F(SavedGameTest, TheHeartBarFollowsTheHeartsNotItsStoredFrame) {
  // The frame equals the hearts up to 180 and stops at 181, so 250 hearts give 181. The stored
  // frame is 10 each time, which matches none of the results and so shows that it is ignored.
  for (auto [hearts, frame] : {std::pair{50, 50}, {0, 0}, {180, 180}, {250, 181}}) {
    // C++17 does not allow a structured binding to be captured by its plain name, hence the copy.
    writeSave([hearts = hearts](rt::StoreObject& s) {
      s.set("gameHeart", hearts);
      s.set("gamecurrentBarFrame", 10);
    });
    auto gp = rt::make<GamePlay>();
    EXPECT_EQ(GamePlay::statics.currentBarFrame, frame) << hearts << " hearts";
  }
}

TEST_F(SavedGameTest, ALevelBeyondTheTableIsDrawnAgainWithItsPatients) {
  writeSave([](rt::StoreObject& s) { s.set("gameCurrentLevel", 40); });
  // Opening the hub is needed here: making a GamePlay alone keeps a level beyond the table, as the
  // case with level 32 shows.
  openHub();
  const int level = GamePlay::statics.currentLevel;
  // The new level is drawn, so the test can check only its range and that the patient counts
  // belong to whichever level came out.
  EXPECT_GE(level, 2);
  EXPECT_LE(level, 31);
  EXPECT_EQ(GamePlay::statics.maxPatients, hub()->patientArray[level]);
  EXPECT_EQ(GamePlay::statics.totalPatients, GamePlay::statics.maxPatients);
  EXPECT_TRUE(savedOnDisk()->get("gameCurrentLevel") == Value(level));
}

TEST_F(SavedGameTest, TheFirstLevelStartsWithoutTouchingTodaysCounts) {
  writeSave([](rt::StoreObject& s) {
    // The counts 3 and 2 differ from each other and from 0, so drawing the day's patients again
    // would show in at least one of them.
    s.set("gameCurrentLevel", 1);
    s.set("gamemaxPatients", 3);
    s.set("gametotalPatients", 2);
  });
  openHub();
  EXPECT_EQ(GamePlay::statics.maxPatients, 3);
  EXPECT_EQ(GamePlay::statics.totalPatients, 2);
}

TEST_F(SavedGameTest, ADayWhoseWelcomeMarkIsLostIsSeatedAfreshNotOnTopOfItsSeats) {
  // Eight days played, three pets seated; the mark of the first welcome lost. The welcome
  // plays again and the door seats the day again: the seats saved are replaced whole, and the
  // next start takes what this one wrote.
  writeSave([](rt::StoreObject& s) {
    s.set("gameCurrentLevel", 9);
    s.set("gamemaxPatients", 3);
    s.set("gametotalPatients", 3);
    for (const char* pet : {"Turtle", "Parrot", "Bird"})
      s.set(std::string("game") + pet + "Present", true);
    // Three pets, three different seats and six coordinates agree, so the missing gameStatus is
    // the only damage in this save.
    s.set("gamePos", std::vector<double>{2, 5, 1});
    s.set("gamePosArray", std::vector<double>{200, 300, 500, 400, 100, 300});
    s.remove("gameStatus");
  });
  testing::internal::CaptureStderr();
  openHub();
  // The floor must exist as well, because the steps below go through hub()->step. The loop gives
  // up after 100 ticks, and the assertion then fails instead of the test hanging.
  auto welcomed = [&] { return hub()->step && GamePlay::statics.isGameStart; };
  for (int tick = 0; tick < 100 && !welcomed(); ++tick) driver.wait(1);
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(welcomed()) << "the welcome does not play";
  hub()->step->day().afterDoorOpen();  // as the door does when it has opened after the welcome
  EXPECT_TRUE(hub()->step->day().patientArray.empty()) << "the day is not seated";
  // Three and not six: seating appended to the saved seats would double both lists, and the next
  // start would refuse them.
  EXPECT_EQ(hub()->currentPosNoArray.size(), 3u);
  EXPECT_EQ(hub()->currentPosArray.size(), 6u);

  newRun();
  testing::internal::CaptureStderr();
  auto again = rt::make<GamePlay>();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "") << "the save the game wrote does not pass its reader";
  EXPECT_EQ(again->currentPosNoArray.size(), 3u);
}

TEST_F(SavedGameTest, ARepairedKeyThatOnlyTheFirstRunWritesIsWrittenBackOnce) {
  // An unknown name, a value of another kind and no text at all, each of which has to be repaired
  // in the same way.
  for (const Value& damaged : {Value("docDress11"), Value(4), Value(rt::noText)}) {
    writeSave([&](rt::StoreObject& s) {
      s.set("prevgameDress", "docDress1");
      s.set("gamePrevDress", damaged);
    });
    testing::internal::CaptureStderr();
    auto gp = rt::make<GamePlay>();
    const std::string first = testing::internal::GetCapturedStderr();
    EXPECT_NE(first.find(" gamePrevDress "), std::string::npos) << first;
    // Ordinary saves do not write this key, so the repair has to store the default itself.
    // Otherwise the damaged value would stay on disk and be reported at each start.
    EXPECT_TRUE(savedOnDisk()->get("gamePrevDress") == Value("defaultDress"));
    EXPECT_EQ(GamePlay::statics.prevDress, "docDress1") << "prevgameDress still wins";
    // Let go before newRun, so that no hub of the old run is left when the statics are reset.
    gp.reset();

    newRun();
    testing::internal::CaptureStderr();
    gp = rt::make<GamePlay>();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "warned of again at the next start";
  }
}

TEST_F(SavedGameTest, HeartsAreReadInARangeTheGameCanAddToAndHoldAtItsTop) {
  // A total no clinic reaches is damaged; one at the top takes the cure's and the day's hearts
  // and stays there, and the next start reads it as it was saved.
  writeSave([](rt::StoreObject& s) { s.set("gameHeart", std::numeric_limits<int>::max()); });
  testing::internal::CaptureStderr();
  auto gp = rt::make<GamePlay>();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(" gameHeart "), std::string::npos) << err;
  EXPECT_EQ(GamePlay::statics.heartCollected, 0);
  gp.reset();

  writeSave([](rt::StoreObject& s) {
    // One below the top, so the first heart added reaches the limit and the rest must be dropped.
    s.set("gameHeart", hub::MAX_HEARTS - 1);
    s.set("gameCurrentLevel", 3);
    // Makes the floor put up the rabbit that is looked up by name below.
    s.set("gameRabbitPresent", true);
  });
  openHub();
  auto floor = hub()->step;
  ASSERT_TRUE(floor);
  auto rabbit = floor->childAs<Patients>("patientrabbit");
  ASSERT_TRUE(rabbit);
  // The cure is paid only through a happy patient with its hearts collected, so both are set by
  // hand in place of a treatment.
  GamePlay::statics.patient["rabbit"].happy = true;
  SWCClass::clockheartCollected = 3;
  floor->day().checkPatientOrder(*rabbit, 5);
  EXPECT_EQ(GamePlay::statics.heartCollected, hub::MAX_HEARTS);
  GamePlay::statics.attendedPatient = 3;
  floor->popups().calculateBonusStar();
  // Already at the top when the bonus comes, so this covers adding to a full total as well as
  // passing the limit.
  EXPECT_EQ(GamePlay::statics.heartCollected, hub::MAX_HEARTS);

  newRun();
  testing::internal::CaptureStderr();
  gp = rt::make<GamePlay>();
  err = testing::internal::GetCapturedStderr();
  // The highest total the game can write must lie inside the range it reads, or a full clinic
  // would lose its hearts at the next start.
  EXPECT_EQ(err, "");
  EXPECT_EQ(GamePlay::statics.heartCollected, hub::MAX_HEARTS);
}

// ---- Clearing the day and the player's reset ----

TEST_F(SavedGameTest, ANewDayClearsThePatientsAndKeepsTheClinic) {
  openHub();
  fillClinic(*hub());
  // Not stored, so it needs clearing in memory; the shell's own marks on the next line must go
  // too, or yesterday's cure would count for a new patient.
  GamePlay::statics.patient["fish"].happy = true;
  SWCClass::fishhappy = SWCClass::doghappy = true;
  hub()->resetAllVariables();
  const auto& s = GamePlay::statics;
  // Compares whole records with a default one, so a field added to the record later is covered as
  // well.
  for (const auto& p : s.patient) EXPECT_TRUE(p == GamePlay::PatientRecord{});
  EXPECT_FALSE(SWCClass::fishhappy || SWCClass::doghappy);
  EXPECT_TRUE(hub()->currentPosNoArray.empty() && hub()->currentPosArray.empty());
  EXPECT_EQ(hub()->currentVezuPos, 0);
  EXPECT_EQ(s.attendedPatient, 0);
  // From here on the values belong to the clinic or to the day's result and keep what fillClinic
  // gave them.
  EXPECT_EQ(s.currentLevel, 9);
  EXPECT_EQ(s.maxPatients, 3);
  EXPECT_EQ(s.heartCollected, 77);
  EXPECT_EQ(s.currentDress, "fancyDress4");
  EXPECT_TRUE(s.targetCompleted && s.isAllAttended);
  EXPECT_TRUE(hub()->isFreePer["chair"]);
}

TEST_F(SavedGameTest, ResetStartsANewGameAndStoresIt) {
  openHub();
  fillClinic(*hub());
  // This and the next two are not in the save. The reset leaves them as they are, while the
  // shell's mark for the rabbit is cleared.
  hub()->isPlay["snow"] = true;
  GamePlay::statics.currentTreatment = "dogtreatment1";
  GamePlay::statics.isNewDay = true;
  SWCClass::rabbithappy = true;
  // Puts the played game on disk first, so the values checked at the end can only come from the
  // reset's own save.
  hub()->updateSharedObject();

  shell->resetGame();  // "YES!" on the reset question

  const auto& s = GamePlay::statics;
  EXPECT_EQ(s.currentLevel, 1);
  EXPECT_FALSE(s.isGameStart);
  EXPECT_EQ(s.heartCollected, 0);
  EXPECT_EQ(s.prevDress, "null")
      << "a reset records no dress, where the first run has defaultDress";
  // The text "null", where a first run has no text at all, so code asking for an untreated pet
  // meets both.
  EXPECT_EQ(s.patient["ycat"].Treatment, "null");
  EXPECT_FALSE(SWCClass::rabbithappy);
  EXPECT_TRUE(s.currentDate == (rt::DateTime{2027, 12, 31, 23, 59, 58, 250})) << "the dates stay";
  EXPECT_EQ(s.currentTreatment, "dogtreatment1");
  EXPECT_TRUE(s.isNewDay);
  EXPECT_TRUE(hub()->isPlay["snow"]) << "not stored, so not reset";
  EXPECT_FALSE(hub()->isPlay["chair"]);
  EXPECT_EQ(hub()->upgradeArray, hub::FIRST_UPGRADE_ARRAY);
  ASSERT_TRUE(hub()->step) << "a fresh waiting room";

  // Read after the reset without any further save by the test.
  auto save = savedOnDisk();
  EXPECT_TRUE(save->get("gameCurrentLevel") == Value(1));
  EXPECT_TRUE(save->get("gameHeart") == Value(0));
  EXPECT_TRUE(save->get("prevgameDress") == Value("null"));
  EXPECT_TRUE(save->get("gameDogTreatment") == Value("null"));
  EXPECT_TRUE(save->get("gamePrevDress") == Value("defaultDress"))
      << "written by the first run only";
}

}  // namespace
}  // namespace hub_testing
