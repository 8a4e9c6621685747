#pragma once
// The x-ray search: the held machine shows, through a mask that follows it, what lies under
// the patient; each move while its lens is over the hidden target counts, and at the threshold
// the target is found (it wears the scene's glow) and the search ends.

#include <functional>
#include <string>

class TreatmentStep;

struct XraySearch {
  std::string view{};          // the x-ray picture shown under the mask ("xraymachine1")
  std::string mask{};          // the twin's part that masks the view; empty: the twin itself
  std::string hiddenTarget{};  // "hitxraybone"
  int movesToFind = 10;
  std::function<void()> onFound{};

  int count = 0;
  bool found = false;

  // At pick-up: the view shows under the twin's mask.
  void start(TreatmentStep& step);
  // The move handler; true when this move found the target.
  bool move(TreatmentStep& step);
  // The tool went back: the view hides, the count stays.
  void stop(TreatmentStep& step);
};
