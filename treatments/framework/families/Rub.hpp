#pragma once
// Rubbing with one counter shared over several targets (dust spots, dirt, foam): each move of
// the held twin over a target counts; every `movesPerStep` moves the target shows one frame
// more, and a target at its last frame is clean. When every target is clean the tool is done.
//
// A counted rub (`movesToFinish` > 0) turns no frames: an area (a dirty mouth, a belly) is
// rubbed until that many moves have counted, then the tool is done (`onAllClean`).
//
//   Rub tissue{.targets = {"cat.hit"}, .pointerInside = true, .movesToFinish = 30,
//              .canRub = [this] { return patientPose() == "mouthdirty"; },
//              .onCount = [this](int) { handTo(1); }, .onAllClean = [this] { faceClean(); }};

#include <functional>
#include <string>
#include <utility>
#include <vector>

class TreatmentStep;
namespace rt {
class Clip;
}

struct Rub {
  std::vector<std::string> targets{};  // the scene's clips rubbed (paths from the scene)
  // Where each target is touched, index for index (areas lying over targets that change size
  // as they turn); empty: the target itself.
  std::vector<std::string> areas{};
  int movesPerStep = 1;  // moves that turn a target on
  // Frames a target turns at each step (never past its last); 0: none, onStep shows the step.
  int framesPerStep = 1;
  std::string rubWith{};  // the twin's part that must touch ("hit"); empty: the whole twin
  // The pointer itself, not the twin, must be inside a target's bounds.
  bool pointerInside = false;
  // > 0: a counted rub: no frames turn, the tool is done after this many counted moves.
  int movesToFinish = 0;
  // A move counts once for every target it touches (an ear bud over two spots at once);
  // otherwise only for the first.
  bool everyTargetTouched = false;
  std::function<bool()> canRub{};  // a guard over every move (the patient's pose)
  // A target takes the rub only while this holds (a germ at its first frame, a wound not yet
  // at "end"); it is clean once it does not. Empty: a target is clean at its last frame.
  std::function<bool(const rt::Clip&)> takes{};
  std::function<void(const std::string& target)>
      onTouch{};                                     // each counted target, before it counts
  std::function<void(int counter)> onCount{};        // each counted move, the counter already on
  std::function<void(const std::string&)> onStep{};  // a target has turned on
  std::function<void(const std::string&)> onTargetClean{};
  std::function<void()> onAllClean{};

  int counter = 0;  // moves counted since the last step of a target (or since the start)
  // The frame each target has reached, by name: a pose change makes its targets anew at frame
  // 1, and restore() (from setVisibility) puts each back where the rubbing had brought it.
  std::vector<std::pair<std::string, int>> reached{};
  void restore(TreatmentStep& step) const;

  // The move handler: true when this move counted.
  bool move(TreatmentStep& step);
  bool clean(const TreatmentStep& step, const std::string& target) const;
  bool allClean(const TreatmentStep& step) const;
  // Untreated targets, for the glow cue.
  std::vector<std::string> dirty(const TreatmentStep& step) const;

 private:
  void remember(const std::string& target, int frame);
  bool touches(const TreatmentStep& step, std::size_t index) const;
  // One counted move over a target; true when it finished the rub.
  bool count(TreatmentStep& step, const std::string& target);
};
