/*
 * Finds cue words by scanning the rows in table order and passes their ids to the sound
 * controller.
 */
#include "shell/kit/CueTable.hpp"

#include "shell/sound/SoundControllerBase.hpp"

bool CuePlayer::knows(std::string_view word) const {
  for (const CueRow& row : rows_)
    if (row.word == word) return true;
  return false;
}

void CuePlayer::play(std::string_view word, SoundControllerBase* controller, bool silent) const {
  if (silent || !controller) return;
  for (const CueRow& row : rows_) {
    // The scan goes on after a match, so every row of the word runs.
    if (row.word != word) continue;
    if (row.action == Cue::Play)
      controller->playSound(row.id);
    else
      controller->stopSound(row.id);
  }
}
