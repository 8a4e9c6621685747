/*
 * Builds the table that carries the game's members into the store and back. Each row holds three
 * functions: one writes a member, one reads and checks it, one puts back its first-run value.
 * row() makes all three from a single accessor and a check, while Stored<T> picks the store's
 * getter from the member's type; two keys with rules of their own are built by hand. Rows hold no
 * game state, only the way to reach it in the hub and statics passed to them. Checking is split:
 * Stored rejects values the type cannot hold, the row's check those the game does not know.
 */
#include "hub/save/SaveKeys.hpp"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <set>

namespace hub {
namespace {

using S = GamePlay::Statics;

// ---- How each kind of member is held in the store ----

template <class T>
struct Stored;

// The general Stored is declared without a body, so a row for a member type that has no
// specialization here does not compile.
template <>
struct Stored<int> {
  static std::optional<int> read(const rt::StoreObject& o, const std::string& k) {
    return o.getInt32(k);
  }
  static rt::Value write(int v) { return v; }
};
template <>
struct Stored<bool> {
  static std::optional<bool> read(const rt::StoreObject& o, const std::string& k) {
    return o.getBool(k);
  }
  static rt::Value write(bool v) { return v; }
};
// A text that is always a text: no text does not pass.
template <>
struct Stored<std::string> {
  static std::optional<std::string> read(const rt::StoreObject& o, const std::string& k) {
    auto text = o.getText(k);
    // getText nests two optionals: the outer one tells whether the read succeeded, the inner one
    // whether there is a text. Both must be filled here, hence the two stars below.
    if (!text || !*text) return std::nullopt;
    return **text;
  }
  static rt::Value write(const std::string& v) { return v; }
};
// Here "no text" is a valid value and is passed on, so a member without a text survives saving and
// loading.
template <>
struct Stored<rt::OptionalText> {
  static std::optional<rt::OptionalText> read(const rt::StoreObject& o, const std::string& k) {
    return o.getText(k);
  }
  static rt::Value write(const rt::OptionalText& v) { return v; }
};
template <>
struct Stored<rt::DateTime> {
  static std::optional<rt::DateTime> read(const rt::StoreObject& o, const std::string& k) {
    auto date = o.getDate(k);
    // The date is checked here, which is why the date rows can use `anything`.
    if (date && !rt::isStorableDate(*date)) return std::nullopt;
    return date;
  }
  static rt::Value write(const rt::DateTime& v) { return v; }
};
// Whole numbers in a list of numbers.
template <>
struct Stored<std::vector<int>> {
  static std::optional<std::vector<int>> read(const rt::StoreObject& o, const std::string& k) {
    auto numbers = o.getNumbers(k);
    if (!numbers) return std::nullopt;
    std::vector<int> out;
    for (double n : *numbers) {
      // One bad number rejects the whole list: 3.0 passes, while 2.5, 3e9 and NaN fail. The range
      // test must come before the cast below, because converting a double that does not fit an int
      // is undefined.
      if (!std::isfinite(n) || n != std::floor(n) || n < INT_MIN || n > INT_MAX)
        return std::nullopt;
      out.push_back(int(n));
    }
    return out;
  }
  // A double holds every 32-bit int exactly, so the numbers come back unchanged.
  static rt::Value write(const std::vector<int>& v) {
    return std::vector<double>(v.begin(), v.end());
  }
};
template <>
struct Stored<std::vector<double>> {
  static std::optional<std::vector<double>> read(const rt::StoreObject& o, const std::string& k) {
    auto numbers = o.getNumbers(k);
    // A failed read skips this test and is returned empty below.
    if (numbers &&
        !std::all_of(numbers->begin(), numbers->end(), [](double n) { return std::isfinite(n); }))
      return std::nullopt;
    return numbers;
  }
  static rt::Value write(const std::vector<double>& v) { return v; }
};
template <>
struct Stored<std::vector<std::string>> {
  static std::optional<std::vector<std::string>> read(const rt::StoreObject& o,
                                                      const std::string& k) {
    return o.getTexts(k);
  }
  static rt::Value write(const std::vector<std::string>& v) { return v; }
};

// One key: `place` finds the member (on the hub or in the statics), `check` tests a value read
// back.
template <class Place, class Check>
SaveKey row(std::string key, Place place, Check check) {
  using T = std::remove_cvref_t<decltype(place(std::declval<GamePlay&>(), std::declval<S&>()))>;
  // `place` must return a reference, since reading and falling back assign through it; T is the
  // bare type behind that reference. The lambdas capture by value because the row outlives this
  // call.
  return SaveKey{
      key,
      false,
      [place](GamePlay& g, S& s) { return Stored<T>::write(place(g, s)); },
      [place, check, key](const rt::StoreObject& o, GamePlay& g, S& s) {
        // The value is read and checked in a local first, so a failure leaves the member
        // untouched.
        std::optional<T> value = Stored<T>::read(o, key);
        if (!value || !check(*value)) return false;
        place(g, s) = std::move(*value);
        return true;
      },
      [place](GamePlay& g, S& s, const S& firstRun) {
        // The cast is needed because `place` takes a Statics that is not const. For a static, the
        // right side is the first-run value. For a hub field both sides are the same member of g,
        // so the assignment changes nothing.
        place(g, s) = place(g, const_cast<S&>(firstRun));
      },
  };
}

// ---- Checks ----

auto anything = [](const auto&) { return true; };

// Both ends are included.
auto between(int lo, int hi) {
  return [lo, hi](int v) { return v >= lo && v <= hi; };
}

// "null", or the prefix followed by 1..count.
bool isItem(std::string_view v, std::string_view prefix, int count) {
  // With prefix "tool" and count 10, "tool7" and "tool10" pass, while "tool", "tool07", "tool11"
  // and "tool123" fail.
  if (v == "null") return true;
  if (!v.starts_with(prefix)) return false;
  std::string_view n = v.substr(prefix.size());
  if (n.empty() || n.size() > 2 || n[0] == '0') return false;
  // Only digits, and at most two of them, reach stoi, so it cannot throw. The cast is needed
  // because isdigit is undefined for negative chars.
  if (!std::all_of(n.begin(), n.end(),
                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    return false;
  int number = std::stoi(std::string(n));
  return number >= 1 && number <= count;
}
bool isDress(std::string_view v) {
  return isItem(v, "docDress", 10) || isItem(v, "fancyDress", 10);
}
auto dress = [](const std::string& v) { return isDress(v); };
// The previous dress may also be "defaultDress", which the check for the current dress refuses.
auto recordedDress = [](const std::string& v) { return v == "defaultDress" || isDress(v); };
auto cap = [](const std::string& v) { return isItem(v, "cap", 10); };
auto mask = [](const std::string& v) { return isItem(v, "mask", 10); };
auto tool = [](const std::string& v) { return isItem(v, "tool", 10); };
// A missing text passes, and it is tested first so that the comparisons never read an empty
// optional.
auto treatment = [](const rt::OptionalText& v) {
  return !v || *v == "null" || *v == "treatment1" || *v == "treatment2";
};
// Seats 1..8, each at most once, no more than a day's patients.
auto seats = [](const std::vector<int>& v) {
  // The set drops repeats, so equal sizes mean that no seat is taken twice: {3, 1, 5} passes, {3,
  // 3} shrinks to one entry and fails.
  std::set<int> taken(v.begin(), v.end());
  return v.size() <= 8 && taken.size() == v.size() &&
         std::all_of(v.begin(), v.end(), between(1, 8));
};
// Improvements still to show their star: names of the list, each once.
auto upgradeNames = [](const std::vector<std::string>& v) {
  std::set<std::string> seen;
  for (const auto& name : v) {
    if (std::find(FIRST_UPGRADE_ARRAY.begin(), FIRST_UPGRADE_ARRAY.end(), name) ==
        FIRST_UPGRADE_ARRAY.end())
      return false;
    // insert reports false for a name that is already in the set.
    if (!seen.insert(name).second) return false;
  }
  return true;
};

// The figure itself is never read back; no text stands for it.
SaveKey vezuKey() {
  return SaveKey{
      "gameVezu", false, [](GamePlay&, S&) { return rt::Value(rt::noText); },
      [](const rt::StoreObject& o, GamePlay&, S&) { return o.getText("gameVezu").has_value(); },
      [](GamePlay&, S&, const S&) {}};
}

// The marker of a saved game: an empty list (of either kind of list).
SaveKey patientsArrayKey() {
  return SaveKey{"gamePatientsArray", false,
                 [](GamePlay& g, S&) { return rt::Value(g.currentPatientArray); },
                 [](const rt::StoreObject& o, GamePlay& g, S&) {
                   // An empty list does not show what kind its elements would be, so both getters
                   // are tried and one empty result is enough. A list with anything in it fails.
                   auto texts = o.getTexts("gamePatientsArray");
                   auto numbers = o.getNumbers("gamePatientsArray");
                   if (!(texts && texts->empty()) && !(numbers && numbers->empty())) return false;
                   g.currentPatientArray.clear();
                   return true;
                 },
                 [](GamePlay& g, S&, const S&) { g.currentPatientArray.clear(); }};
}

// Collects the rows in the order of the store. The order matters: gamePrevDress and prevgameDress
// fill the same member, so the one read later decides its value. A key's spelling is part of the
// saved game; changing it would orphan the values already stored under it.
std::vector<SaveKey> buildKeys() {
  std::vector<SaveKey> keys;
  auto add = [&keys](SaveKey k) { keys.push_back(std::move(k)); };

  // Levels beyond the table are kept: the level choice draws a new one.
  add(row(
      "gameCurrentLevel", [](GamePlay&, S& s) -> int& { return s.currentLevel; },
      between(1, INT_MAX)));
  add(vezuKey());
  add(row(
      "gameVezuPos", [](GamePlay& g, S&) -> int& { return g.currentVezuPos; }, between(0, 1)));
  add(row(
      "gameStatus", [](GamePlay&, S& s) -> bool& { return s.isGameStart; }, anything));
  add(patientsArrayKey());
  add(row(
      "gamePos", [](GamePlay& g, S&) -> std::vector<int>& { return g.currentPosNoArray; }, seats));
  // At most eight pairs of numbers, as many as gamePos may hold seats. An odd count would leave
  // half a pair.
  add(row(
      "gamePosArray", [](GamePlay& g, S&) -> std::vector<double>& { return g.currentPosArray; },
      [](const std::vector<double>& v) { return v.size() % 2 == 0 && v.size() <= 16; }));
  add(row(
      "gameClockMode", [](GamePlay& g, S&) -> bool& { return g.isClockMode; }, anything));
  add(row(
      "gameisAllObjectAppear", [](GamePlay&, S& s) -> bool& { return s.isAllObjectAppear; },
      anything));
  add(row(
      "gamestartDressupTutorial", [](GamePlay&, S& s) -> bool& { return s.startDressupTutorial; },
      anything));
  // 181 is a valid frame: barFrameForHearts returns it for totals above 180.
  add(row(
      "gamecurrentBarFrame", [](GamePlay&, S& s) -> int& { return s.currentBarFrame; },
      between(0, MAX_BAR_HEARTS + 1)));

  // Three loops instead of one keep all the Treatment keys ahead of all the orderRecieved keys,
  // and those ahead of the Present keys. "ycat" gives "gameYCatTreatment". The pet is captured by
  // value because the loop variable is gone by the time a row runs.
  for (std::string_view pet : PET_KEYS)
    add(row(
        "game" + petKeyPart(pet) + "Treatment",
        [pet](GamePlay&, S& s) -> rt::OptionalText& { return s.patient[pet].Treatment; },
        treatment));
  for (std::string_view pet : PET_KEYS)
    add(row(
        "game" + petKeyPart(pet) + "orderRecieved",
        [pet](GamePlay&, S& s) -> bool& { return s.patient[pet].orderRecieved; }, anything));
  for (std::string_view pet : PET_KEYS)
    add(row(
        "game" + petKeyPart(pet) + "Present",
        [pet](GamePlay&, S& s) -> bool& { return s.patient[pet].Present; }, anything));

  add(row(
      "gameDress", [](GamePlay&, S& s) -> std::string& { return s.currentDress; }, dress));
  // Written by the first run alone; the value read back gives way to prevgameDress below.
  SaveKey prevDressOnce = row(
      "gamePrevDress", [](GamePlay&, S& s) -> std::string& { return s.prevDress; }, recordedDress);
  // Keeps later saves from writing this key, while reading still looks at it.
  prevDressOnce.firstRunOnly = true;
  add(std::move(prevDressOnce));
  add(row(
      "gameCap", [](GamePlay&, S& s) -> std::string& { return s.currentCap; }, cap));
  add(row(
      "gameMask", [](GamePlay&, S& s) -> std::string& { return s.currentMask; }, mask));
  add(row(
      "gameTool", [](GamePlay&, S& s) -> std::string& { return s.currentTool; }, tool));
  add(row(
      "prevgameDress", [](GamePlay&, S& s) -> std::string& { return s.prevDress; }, recordedDress));
  add(row(
      "prevgameCap", [](GamePlay&, S& s) -> std::string& { return s.prevCap; }, cap));
  add(row(
      "prevgameMask", [](GamePlay&, S& s) -> std::string& { return s.prevMask; }, mask));
  add(row(
      "prevgameTool", [](GamePlay&, S& s) -> std::string& { return s.prevTool; }, tool));

  // The views point at string literals, which last as long as the program, so the rows may keep
  // them. "dustbin" gives "gameFreePerDustbin".
  for (std::string_view item : {"phone", "dustbin", "mobile", "burger", "horse", "salinebottle",
                                "ac", "floor", "chair", "snow", "rain"})
    add(row(
        "gameFreePer" + improvementKeyPart(item),
        [item](GamePlay& g, S&) -> bool& { return g.isFreePer[item]; }, anything));
  // Snow and rain play their unlock again in every hub instance: not stored.
  for (std::string_view item :
       {"phone", "dustbin", "mobile", "burger", "horse", "salinebottle", "ac", "floor", "chair"})
    add(row(
        "gamePlay" + improvementKeyPart(item),
        [item](GamePlay& g, S&) -> bool& { return g.isPlay[item]; }, anything));

  // heartsAfter holds a growing total at the same MAX_HEARTS, so a total it returns passes this
  // check.
  add(row(
      "gameHeart", [](GamePlay&, S& s) -> int& { return s.heartCollected; },
      between(0, MAX_HEARTS)));
  add(row(
      "gameClockHeart", [](GamePlay& g, S&) -> int& { return g.clockheartCollected; },
      between(0, 3)));
  // Five is also the number of patient boxes callNextDayPanel fills on the notepad.
  add(row(
      "gameattendedPatient", [](GamePlay&, S& s) -> int& { return s.attendedPatient; },
      between(0, 5)));
  add(row(
      "gamemaxPatients", [](GamePlay&, S& s) -> int& { return s.maxPatients; }, between(0, 5)));
  add(row(
      "gametotalPatients", [](GamePlay&, S& s) -> int& { return s.totalPatients; }, between(0, 5)));
  add(row(
      "gametargetCompleted", [](GamePlay&, S& s) -> bool& { return s.targetCompleted; }, anything));
  add(row(
      "gameDate", [](GamePlay&, S& s) -> rt::DateTime& { return s.currentDate; }, anything));
  add(row(
      "gameCalDate", [](GamePlay&, S& s) -> rt::DateTime& { return s.currentCalDate; }, anything));

  add(row(
      "gameis2up", [](GamePlay&, S& s) -> bool& { return s.is2up; }, anything));
  add(row(
      "gameis3up", [](GamePlay&, S& s) -> bool& { return s.is3up; }, anything));
  add(row(
      "gameis4up", [](GamePlay&, S& s) -> bool& { return s.is4up; }, anything));
  add(row(
      "gameis5up", [](GamePlay&, S& s) -> bool& { return s.is5up; }, anything));
  add(row(
      "gameis6up", [](GamePlay&, S& s) -> bool& { return s.is6up; }, anything));
  add(row(
      "gameis7up", [](GamePlay&, S& s) -> bool& { return s.is7up; }, anything));
  add(row(
      "gameis8up", [](GamePlay&, S& s) -> bool& { return s.is8up; }, anything));
  add(row(
      "gameisRateChk1", [](GamePlay& g, S&) -> bool& { return g.isRateChk1; }, anything));
  add(row(
      "gameisRateChk2", [](GamePlay& g, S&) -> bool& { return g.isRateChk2; }, anything));
  add(row(
      "gameisRateChk3", [](GamePlay& g, S&) -> bool& { return g.isRateChk3; }, anything));
  add(row(
      "gameisRateChk4", [](GamePlay& g, S&) -> bool& { return g.isRateChk4; }, anything));
  add(row(
      "gameisRateChk5", [](GamePlay& g, S&) -> bool& { return g.isRateChk5; }, anything));
  // An empty list passes: no star is waiting to be shown.
  add(row(
      "gameupgradeArray",
      [](GamePlay& g, S&) -> std::vector<std::string>& { return g.upgradeArray; }, upgradeNames));
  add(row(
      "gameisAllAttended", [](GamePlay&, S& s) -> bool& { return s.isAllAttended; }, anything));
  return keys;
}

}  // namespace

const std::vector<SaveKey>& saveKeys() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference and to the rows in it.
  static const std::vector<SaveKey> keys = buildKeys();
  return keys;
}

// The two cats need a second capital. The general rule would turn "ycat" into "Ycat", which is a
// different key.
std::string petKeyPart(std::string_view pet) {
  if (pet == "ycat") return "YCat";
  if (pet == "wcat") return "WCat";
  return improvementKeyPart(pet);
}

// Raises the first letter only, so "salinebottle" becomes "Salinebottle"; an empty name stays
// empty.
std::string improvementKeyPart(std::string_view item) {
  std::string part(item);
  if (!part.empty()) part[0] = char(std::toupper(static_cast<unsigned char>(part[0])));
  return part;
}

// 75 hearts give frame 75, 500 give 181, and a negative total gives 0.
int barFrameForHearts(int hearts) { return std::clamp(hearts, 0, MAX_BAR_HEARTS + 1); }

}  // namespace hub
