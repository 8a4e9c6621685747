// The saved game damaged on the device, and the whole game started on it: the real executable,
// shell and module files, opened on the hub as Play opens it. Whatever the damage, the game
// ends its start without a crash or a recorded runtime error in the waiting room; a file that
// is no save is kept aside; inside a save that still reads, each bad key is back at its
// first-run value and every other key keeps what the player had.
//
// "Kept" is judged against the same game started on the same save with the damaged keys put
// back to their first-run values: the floor's start may move other keys along (a bad level
// changes the day's counts, a bad seat clears its positions), and it must move them in the
// same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "hub/HubTest.hpp"
#include "hub/save/GameProcess.hpp"
#include "hub/save/SaveKeys.hpp"
#include "rt/store.hpp"

namespace hub_testing {
namespace {

namespace fs = std::filesystem;
using rt::Value;
using Values = std::map<std::string, Value>;

void writeFile(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

Values valuesIn(const fs::path& folder) {
  rt::Store store(folder);
  auto save = store.getLocal(std::string(hub::SAVE_NAME));
  Values out;
  for (const auto& key : save->keys())
    if (auto v = save->get(key)) out.emplace(key, *v);
  return out;
}

std::string show(const std::optional<Value>& v) {
  if (!v) return "(missing)";
  std::ostringstream s;
  switch (v->kind()) {
    case Value::Kind::Int: s << std::get<std::int64_t>(v->data()); break;
    case Value::Kind::Bool: s << (std::get<bool>(v->data()) ? "true" : "false"); break;
    case Value::Kind::Text: s << '"' << std::get<std::string>(v->data()) << '"'; break;
    case Value::Kind::NoText: s << "no text"; break;
    case Value::Kind::Date: {
      const auto& d = std::get<rt::DateTime>(v->data());
      s << d.year << "-" << d.month << "-" << d.day << " " << d.hour << ":" << d.minute << ":"
        << d.second << "." << d.millisecond;
      break;
    }
    case Value::Kind::Numbers:
      s << "[";
      for (double n : std::get<std::vector<double>>(v->data())) s << " " << n;
      s << " ]";
      break;
    case Value::Kind::Texts:
      s << "[";
      for (const auto& t : std::get<std::vector<std::string>>(v->data())) s << " " << t;
      s << " ]";
      break;
  }
  return s.str();
}

std::optional<Value> at(const Values& values, const std::string& key) {
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool isDateBetween(const std::optional<Value>& v, const rt::DateTime& from,
                   const rt::DateTime& to) {
  if (!v || v->kind() != Value::Kind::Date) return false;
  auto key = [](const rt::DateTime& d) {
    return std::tuple(d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond);
  };
  const auto& d = std::get<rt::DateTime>(v->data());
  return key(from) <= key(d) && key(d) <= key(to);
}

// A value of another kind than `v`, that no key of the saved game takes in its place.
Value ofAnotherKind(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Int: return "3";
    case Value::Kind::Bool: return 1;
    case Value::Kind::Text:
    case Value::Kind::NoText: return 5;
    case Value::Kind::Date: return "2026-03-14T09:30:00.000";
    case Value::Kind::Numbers: return std::vector<std::string>{"1"};
    case Value::Kind::Texts: return std::vector<double>{1};
  }
  return rt::noText;
}

std::vector<std::string> hubKeys() {
  std::vector<std::string> keys;
  for (const auto& k : hub::saveKeys()) keys.push_back(k.key);
  return keys;
}

// A damage inside a save that still reads: the keys it spoils, and the change to the store.
struct KeyDamage {
  std::string name;
  std::vector<std::string> keys;
  std::function<void(rt::StoreObject&, const fs::path& file)> damage;
  // Entries written into the file as they stand, for values the store would not write.
  std::vector<std::pair<std::string, nlohmann::json>> raw = {};
};

void setRaw(const fs::path& file, const std::string& key, nlohmann::json entry) {
  nlohmann::json doc = nlohmann::json::parse(readFile(file));
  doc["values"][key] = std::move(entry);
  writeFile(file, doc.dump(1));
}

KeyDamage setTo(std::string key, Value v) {
  return {
      key + " " + show(v), {key}, [key, v](rt::StoreObject& s, const fs::path&) { s.set(key, v); }};
}

KeyDamage rawDate(std::string key, std::string text) {
  return {key + " " + text,
          {key},
          [](rt::StoreObject&, const fs::path&) {},
          {{key, {{"type", "date"}, {"value", text}}}}};
}

class DamagedSaveCorpus : public HubTest {
 protected:
  struct Start {
    GameEnd end;
    Values saved;
    std::string bytes;  // the save file as the game left it
    rt::DateTime before, after;
  };

  void SetUp() override {
    if (!fs::exists(gameExecutable()) || !fs::exists(fs::path(CLINIC_MODULE_DIR) / "GamePlay.so"))
      GTEST_SKIP() << "the game or its hub module is not built";
    fs::create_directories(scratch / "runs");
    writeFile(scratch / "reach_floor.script", "until step exists true max 300\nwait 2\n");

    // The first run's values, as this hub's key list writes them.
    newRun();
    rt::make<GamePlay>();
    firstRun = valuesIn(store());
    const auto keys = hubKeys();
    ASSERT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), firstRun.size());
    for (const auto& k : keys) ASSERT_TRUE(firstRun.count(k)) << k;

    // A clinic well into the game: most keys away from their first-run values.
    writeSave([](rt::StoreObject& s) {
      s.set("gameCurrentLevel", 5);
      s.set("gameHeart", 77);
      s.set("gamecurrentBarFrame", 77);
      s.set("gameStatus", true);
      s.set("gamestartDressupTutorial", true);
      s.set("gameCap", "cap2");
      s.set("gameMask", "mask7");
      s.set("prevgameDress", "docDress1");
      s.set("prevgameCap", "cap2");
      s.set("prevgameMask", "mask7");
      s.set("prevgameTool", "tool5");
      s.set("gameYCatPresent", true);
      s.set("gameYCatTreatment", "treatment1");
      s.set("gameRabbitorderRecieved", true);
      s.set("gamemaxPatients", 4);
      s.set("gametotalPatients", 3);
      s.set("gameattendedPatient", 1);
      s.set("gameDate", rt::DateTime{2026, 3, 20, 8, 0, 0, 0});
      s.set("gameCalDate", rt::DateTime{2026, 3, 22, 8, 0, 0, 0});
      for (const char* up :
           {"gameis2up", "gameis3up", "gameis4up", "gameis5up", "gameisRateChk1",
            "gameFreePerDustbin", "gameFreePerMobile", "gamePlayDustbin", "gameFreePerSnow"})
        s.set(up, true);
      s.set("gameupgradeArray", std::vector<std::string>{"burger", "horse", "salinebottle", "phone",
                                                         "ac", "floor", "chair"});
    });
    playedBytes = readFile(saveFile());
    const Start played = startOn({});
    ASSERT_TRUE(played.end.ok()) << played.end.err;
    playedBytes = played.bytes;
    this->played = played.saved;
  }

  fs::path store() const { return scratch / "store"; }
  fs::path saveFile() const {
    return store() / rt::Store::fileNameFor(std::string(hub::SAVE_NAME));
  }

  // The game started on the save folder as it is, to the waiting room.
  Start startGame() {
    Start s;
    s.before = rt::Clock::systemNow();
    s.end = runGame({"--headless", "--open", "GamePlay", "--seed", "7", "--data-dir",
                     store().string(), "--script", (scratch / "reach_floor.script").string()},
                    scratch / "runs");
    s.after = rt::Clock::systemNow();
    s.saved = valuesIn(store());
    s.bytes = readFile(saveFile());
    return s;
  }

  // The game started on the played save with `damage` done to it first.
  Start startOn(const std::function<void(const fs::path& file)>& damage) {
    std::error_code ec;
    fs::remove_all(store(), ec);
    fs::create_directories(store());
    if (!playedBytes.empty()) writeFile(saveFile(), playedBytes);
    if (damage) damage(saveFile());
    return startGame();
  }

  Start startWithKeys(const std::function<void(rt::StoreObject&, const fs::path&)>& change,
                      const std::vector<std::pair<std::string, nlohmann::json>>& raw = {}) {
    return startOn([&](const fs::path& file) {
      {
        rt::Store s(file.parent_path());
        auto save = s.getLocal(std::string(hub::SAVE_NAME));
        change(*save, file);
        ASSERT_TRUE(save->flush());
      }
      for (const auto& [key, entry] : raw) setRaw(file, key, entry);
    });
  }

  // The played save with `keys` back at their first-run values, started: what a damage of
  // those keys must come to. One start for each set of keys.
  const Start& repaired(const std::vector<std::string>& keys) {
    std::string id;
    for (const auto& k : std::set<std::string>(keys.begin(), keys.end())) id += k + " ";
    auto it = repairedStarts.find(id);
    if (it == repairedStarts.end())
      it = repairedStarts
               .emplace(id, startWithKeys([&](rt::StoreObject& s, const fs::path&) {
                          for (const auto& k : keys) s.set(k, firstRun.at(k));
                        }))
               .first;
    return it->second;
  }

  void expectAStartInTheWaitingRoom(const Start& s, const std::string& what) {
    EXPECT_TRUE(s.end.ok()) << what << ": the game ended with " << s.end.exitCode
                            << (s.end.killed ? " (killed)" : "") << "\n"
                            << s.end.out << s.end.err;
  }

  // The game started again on what the start after a repair left: every save it wrote passes
  // its own reader, so nothing is repaired twice.
  void expectTheRepairedSaveReadBackWhole(const std::string& what) {
    const Start next = startGame();
    expectAStartInTheWaitingRoom(next, what + ", started again");
    EXPECT_EQ(next.end.err.find("is missing or not valid"), std::string::npos)
        << what << ": the next start finds a damaged key in the save the repair wrote:\n"
        << next.end.err;
    EXPECT_FALSE(fs::exists(saveFile().string() + ".corrupt.1"));
  }

  // Every key as `expected` holds it, save the dates that the start took from the clock: one
  // line for each key that is not.
  std::string differences(const Start& s, const Start& expected,
                          const std::set<std::string>& damaged) const {
    std::ostringstream out;
    for (const auto& [key, v] : s.saved)
      if (!firstRun.count(key)) out << "\n  a key the game does not know: " << key;
    for (const auto& [key, first] : firstRun) {
      const auto got = at(s.saved, key);
      if (first.kind() == Value::Kind::Date && damaged.count(key)) {
        if (!isDateBetween(got, s.before, s.after))
          out << "\n  " << key << " is " << show(got) << ", not the date of the start";
        continue;
      }
      if (!(got == at(expected.saved, key)))
        out << "\n  " << key << " is " << show(got) << ", expected "
            << show(at(expected.saved, key)) << " (played " << show(at(played, key))
            << ", first run " << show(first) << ")";
    }
    return out.str();
  }

  void expectKeyDamageRepaired(const KeyDamage& d) {
    const Start s = startWithKeys(d.damage, d.raw);
    expectAStartInTheWaitingRoom(s, d.name);
    EXPECT_FALSE(fs::exists(saveFile().string() + ".corrupt"))
        << d.name << ": a save that reads is not set aside";
    std::string unnamed;
    for (const auto& key : d.keys)
      if (s.end.err.find(" " + key + " ") == std::string::npos) unnamed += " " + key;
    EXPECT_TRUE(unnamed.empty()) << d.name << ": no line on stderr names" << unnamed << "\n"
                                 << s.end.err;
    const std::string wrong =
        differences(s, repaired(d.keys), std::set<std::string>(d.keys.begin(), d.keys.end()));
    EXPECT_TRUE(wrong.empty()) << d.name << ":" << wrong;
    expectTheRepairedSaveReadBackWhole(d.name);
  }

  Values firstRun;
  Values played;
  std::string playedBytes;
  std::map<std::string, Start> repairedStarts;
};

TEST_F(DamagedSaveCorpus, ThePlayedSaveIsKeptWholeByAStart) {
  // The base of every case below: a played game that holds a good third of the keys away from
  // their first-run values, and that a start keeps as it is.
  int awayFromFirstRun = 0;
  for (const auto& [key, first] : firstRun) awayFromFirstRun += !(at(played, key) == first);
  EXPECT_GE(awayFromFirstRun, 30);
  const Start again = startOn({});
  expectAStartInTheWaitingRoom(again, "the played save");
  EXPECT_EQ(again.bytes, playedBytes);
}

// The keys of the hub's list in a few groups, each spread over the list: a group is damaged
// at once, so that every key is damaged in a handful of starts.
constexpr std::size_t kGroups = 6;

std::vector<std::vector<std::string>> keyGroups() {
  std::vector<std::vector<std::string>> groups(kGroups);
  const auto keys = hubKeys();
  for (std::size_t i = 0; i < keys.size(); ++i) groups[i % kGroups].push_back(keys[i]);
  return groups;
}

std::string joined(const std::vector<std::string>& keys) {
  std::string out;
  for (const auto& k : keys) out += (out.empty() ? "" : ", ") + k;
  return out;
}

// Keys read together: the seats and their positions fall back together.
std::string readWith(const std::string& key) { return key == "gamePosArray" ? "gamePos" : key; }

// Damages on keys read apart played in one start, as few starts as the keys allow.
std::vector<KeyDamage> packed(const std::vector<KeyDamage>& cases) {
  std::vector<KeyDamage> starts;
  for (const auto& d : cases) {
    auto fits = [&](const KeyDamage& s) {
      for (const auto& k : d.keys)
        for (const auto& taken : s.keys)
          if (readWith(k) == readWith(taken)) return false;
      return true;
    };
    auto it = std::find_if(starts.begin(), starts.end(), fits);
    if (it == starts.end()) {
      starts.push_back(d);
      continue;
    }
    it->name += "; " + d.name;
    it->keys.insert(it->keys.end(), d.keys.begin(), d.keys.end());
    it->raw.insert(it->raw.end(), d.raw.begin(), d.raw.end());
    it->damage = [first = it->damage, second = d.damage](rt::StoreObject& o, const fs::path& f) {
      first(o, f);
      second(o, f);
    };
  }
  return starts;
}

TEST_F(DamagedSaveCorpus, EveryKeyOfAnotherKindOrMissing) {
  for (const auto& group : keyGroups()) {
    expectKeyDamageRepaired(
        {"of another kind: " + joined(group), group, [&](rt::StoreObject& s, const fs::path&) {
           for (const auto& key : group) s.set(key, ofAnotherKind(played.at(key)));
         }});
    expectKeyDamageRepaired(
        {"missing: " + joined(group), group, [&](rt::StoreObject& s, const fs::path&) {
           for (const auto& key : group) s.remove(key);
         }});
  }
}

TEST_F(DamagedSaveCorpus, NumbersAndNamesOutOfTheirRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<KeyDamage> cases = {
      setTo("gameCurrentLevel", 0),
      setTo("gameCurrentLevel", -3),
      setTo("gameCurrentLevel", std::int64_t(1) << 40),
      setTo("gameVezuPos", 2),
      setTo("gameHeart", -1),
      setTo("gameHeart", std::int64_t(1) << 31),
      setTo("gameHeart", hub::MAX_HEARTS + 1),
      setTo("gamePrevDress", "docDress11"),
      setTo("gamecurrentBarFrame", 5000),
      setTo("gameClockHeart", 4),
      setTo("gameattendedPatient", 6),
      setTo("gamemaxPatients", 9),
      setTo("gametotalPatients", -1),
      setTo("gameDress", "docDress11"),
      setTo("gameCap", "cap0"),
      setTo("gameMask", "mask07"),
      setTo("prevgameTool", "tool11"),
      setTo("gameYCatTreatment", "treatment3"),
      setTo("gameupgradeArray", std::vector<std::string>{"burger", "burger"}),
      setTo("gameupgradeArray", std::vector<std::string>{"rocket"}),
      setTo("gamePos", std::vector<double>{9}),
      setTo("gamePos", std::vector<double>{2.5}),
      setTo("gamePosArray", std::vector<double>{nan, 10}),
      rawDate("gameDate", "2026-02-30T10:00:00.000"),
      rawDate("gameCalDate", "0000-01-01T00:00:00.000"),
  };
  for (const auto& d : packed(cases)) expectKeyDamageRepaired(d);
}

TEST_F(DamagedSaveCorpus, ListsOfUnequalLength) {
  // The seats and their positions go together: one seat with two positions, two with one.
  const std::vector<KeyDamage> cases = {
      {"one seat, two positions",
       {"gamePos", "gamePosArray"},
       [](rt::StoreObject& s, const fs::path&) {
         s.set("gamePos", std::vector<double>{5});
         s.set("gamePosArray", std::vector<double>{300, 400, 500, 400});
       }},
      {"two seats, one position",
       {"gamePos", "gamePosArray"},
       [](rt::StoreObject& s, const fs::path&) {
         s.set("gamePos", std::vector<double>{5, 2});
         s.set("gamePosArray", std::vector<double>{300, 400});
       }},
  };
  for (const auto& d : cases) expectKeyDamageRepaired(d);
}

// ---- Files that are no save ----

struct FileDamage {
  std::string name;
  std::function<void(const fs::path& file, const std::string& played)> damage;
};

TEST_F(DamagedSaveCorpus, AFileThatIsNoSaveIsKeptAsideAndTheGameStartsAfresh) {
  std::vector<FileDamage> cases;
  for (double part : {0.0005, 0.01, 0.25, 0.5, 0.9, 0.999})
    cases.push_back(
        {"cut to " + std::to_string(part), [part](const fs::path& f, const std::string& p) {
           writeFile(f, p.substr(0, std::size_t(double(p.size()) * part)));
         }});
  for (unsigned seed : {1u, 2u, 3u})
    cases.push_back(
        {"random bytes " + std::to_string(seed), [seed](const fs::path& f, const std::string& p) {
           std::mt19937 random(seed);
           std::string bytes(p.size(), '\0');
           for (char& c : bytes) c = char(random() & 0xff);
           writeFile(f, bytes);
         }});
  cases.push_back({"empty", [](const fs::path& f, const std::string&) { writeFile(f, ""); }});
  cases.push_back({"a folder", [](const fs::path& f, const std::string&) {
                     fs::remove(f);
                     fs::create_directories(f / "inside");
                   }});
  cases.push_back({"very large", [](const fs::path& f, const std::string& p) {
                     // A whole save with one more member of 5 MB.
                     nlohmann::json doc = nlohmann::json::parse(p);
                     doc["padding"] = std::string(5 << 20, 'x');
                     writeFile(f, doc.dump());
                   }});

  std::error_code ec;
  fs::remove_all(store(), ec);
  fs::create_directories(store());
  const Start fresh = startGame();
  ASSERT_TRUE(fresh.end.ok()) << fresh.end.err;

  for (const auto& d : cases) {
    std::string damagedBytes;
    const Start s = startOn([&](const fs::path& file) {
      d.damage(file, playedBytes);
      if (fs::is_regular_file(file)) damagedBytes = readFile(file);
    });
    expectAStartInTheWaitingRoom(s, d.name);
    const fs::path aside = saveFile().string() + ".corrupt";
    EXPECT_TRUE(fs::exists(aside)) << d.name << ": the damaged file is not kept aside";
    if (fs::is_regular_file(aside))
      EXPECT_EQ(readFile(aside), damagedBytes) << d.name << ": the kept file is not as it was";
    else
      EXPECT_TRUE(fs::exists(aside / "inside")) << d.name;
    std::set<std::string> dates;
    for (const auto& [key, v] : firstRun)
      if (v.kind() == Value::Kind::Date) dates.insert(key);
    const std::string wrong = differences(s, fresh, dates);
    EXPECT_TRUE(wrong.empty()) << d.name << ": not the game of a first run:" << wrong;
    expectTheRepairedSaveReadBackWhole(d.name);
  }
}

}  // namespace
}  // namespace hub_testing
