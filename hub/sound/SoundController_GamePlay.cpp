/*
 * Turns the header's two tables into the base controller's row type at compile time, dropping the
 * names, and resolves cue words by searching the effects table alone.
 */
#include "hub/sound/SoundController_GamePlay.hpp"

#include <cctype>
#include <string>

namespace {
using S = SoundController_GamePlay;

template <std::size_t N>
constexpr std::array<SoundRow, N> controllerRows(const std::array<HubSoundRow, N>& table) {
  std::array<SoundRow, N> rows{};
  for (std::size_t i = 0; i < N; ++i)
    rows[i] = {table[i].id, table[i].assetClass, table[i].gain, table[i].loops};
  return rows;
}

constexpr auto kMusics = controllerRows(S::MUSIC_TABLE);
constexpr auto kSounds = controllerRows(S::SOUND_TABLE);
}  // namespace

SoundController_GamePlay::SoundController_GamePlay() : SoundControllerBase(kMusics, kSounds) {}

std::optional<int> SoundController_GamePlay::soundIdOf(std::string_view cue) {
  std::string name = "SOUND_";
  // The cast keeps toupper defined for bytes above 127, which a signed char would pass as negative
  // numbers.
  for (char c : cue) name += char(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& row : SOUND_TABLE)
    if (row.name == name) return row.id;
  return std::nullopt;
}
