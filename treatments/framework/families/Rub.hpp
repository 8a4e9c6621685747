#pragma once
// Rubbing with one counter shared over several targets (dust spots, dirt, foam): each move of
// the held twin over a target counts; every `movesPerStep` moves the target shows one frame
// more, and a target at its last frame is clean. When every target is clean the tool is done.

#include <functional>
#include <string>
#include <vector>

class TreatmentStep;

struct Rub {
  std::vector<std::string> targets{};  // the scene's clips rubbed (paths from the scene)
  int movesPerStep = 1;                // moves that turn a target one frame on
  std::string rubWith{};  // the twin's part that must touch ("hit"); empty: the whole twin
  std::function<void(const std::string&)> onTargetClean{};
  std::function<void()> onAllClean{};

  int counter = 0;  // moves counted since the last step of a target

  // The move handler: true when this move counted.
  bool move(TreatmentStep& step);
  bool clean(const TreatmentStep& step, const std::string& target) const;
  bool allClean(const TreatmentStep& step) const;
  // Untreated targets, for the glow cue.
  std::vector<std::string> dirty(const TreatmentStep& step) const;
};
