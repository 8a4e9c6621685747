#pragma once
// The saved game's keys: one row per key of the store object "420", in the order the first run
// writes them, each with the member it holds and the checks a value read back must pass.
//
// The store is outside input: a value of the wrong kind, out of its range or naming an item
// that does not exist is not taken. That key's member falls back to its first-run value, one
// line on stderr names the key, and every other key is read as usual.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "hub/GamePlay.hpp"
#include "rt/store.hpp"

namespace hub {

struct SaveKey {
  std::string key;
  // Written only by the first run, never by a save.
  bool firstRunOnly = false;
  // The member's value as the store holds it.
  std::function<rt::Value(GamePlay&, GamePlay::Statics&)> write;
  // Takes the stored value into the member; false, leaving the member alone, when it fails.
  std::function<bool(const rt::StoreObject&, GamePlay&, GamePlay::Statics&)> read;
  // Sets the member to its value in `firstRun`. A field is read only while it holds its start
  // value and a failed read leaves it alone, so a field keeps its own.
  std::function<void(GamePlay&, GamePlay::Statics&, const GamePlay::Statics& firstRun)> fallBack;
};

// The 86 keys.
const std::vector<SaveKey>& saveKeys();

// The store's spelling of a pet or an improvement inside a key: "ycat" is "YCat", "dustbin"
// "Dustbin".
std::string petKeyPart(std::string_view pet);
std::string improvementKeyPart(std::string_view item);

// The heart bar's frame for a heart total: the total itself, and one past 180 for the bar's end.
int barFrameForHearts(int hearts);
inline constexpr int MAX_BAR_HEARTS = 180;

// The most hearts a clinic holds: years of days at twenty hearts a day, and far from the end
// of an int, so that every heart earned can be added. A saved total above it is damaged.
inline constexpr int MAX_HEARTS = 1'000'000;
// The total after `earned` more hearts, held at MAX_HEARTS; a negative gain adds nothing.
inline int heartsAfter(int total, int earned) {
  const long long sum = (long long)std::max(total, 0) + std::max(earned, 0);
  return int(std::min<long long>(sum, MAX_HEARTS));
}

}  // namespace hub
