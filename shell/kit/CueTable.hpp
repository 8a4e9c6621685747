#pragma once
// A module's cue words: each word plays or stops sound ids of the module's table, written
// out row by row so a reader sees the whole table. A word may have several rows; they run in
// order. A word without a row plays nothing.
//
//   constexpr CueRow kCues[] = {
//       {"click", Sounds::SOUND_CLICK},
//       {"scan", Sounds::SOUND_SCAN},
//       {"scanstop", Sounds::SOUND_SCAN, Cue::Stop},
//   };

#include <span>
#include <string_view>

#include "shell/ShellExport.hpp"

class SoundControllerBase;

enum class Cue { Play, Stop };

struct CueRow {
  std::string_view word;
  int id;
  Cue action = Cue::Play;
};

// Plays cue words through a controller. A treatment is silent once it is over (`silent` true),
// so what must sound after the end goes straight to the controller.
class CLINIC_SHELL_API CuePlayer {
 public:
  CuePlayer() = default;
  explicit CuePlayer(std::span<const CueRow> rows) : rows_(rows) {}

  // True when the word has a row.
  bool knows(std::string_view word) const;
  // Runs the word's rows on the controller unless silent; an unknown word does nothing.
  void play(std::string_view word, SoundControllerBase* controller, bool silent) const;

 private:
  std::span<const CueRow> rows_;
};
