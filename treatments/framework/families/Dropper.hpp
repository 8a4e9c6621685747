#pragma once
// A dropper or a squeezed tube, pressed and held over its target: every `framesPerDrop` frames
// held there lets one drop fall; after `drops` drops the tool is done. Put it in the tool
// row's onHold (the loop's HeldTool block runs it on every frame while it is held).
//
// A placed dropper (`placed` named): the tool let go on its target (`place`, its drop handler)
// leaves the dropper standing there (frame 1, ready) with its swipe arrow; each pass of the
// pointer over it while nothing is held and it is ready squeezes one drop (`squeeze`, a hover
// row: frame 2, the arrow hidden); the falling drop's end (`fell`, from the dropper's frame)
// makes it ready again, or after `drops` drops hides it and calls `onDone`.
//
//   earDrops = {.target = "hitear", .drops = 3, .placed = "eardrop1", .arrow = "droparr",
//               .squeezeCue = "cream", .onDone = [this] { afterEarDrops(); }};
//   hovers = {earDrops.hover(*this)};

#include <functional>
#include <string>

#include "treatments/framework/TreatmentStep.hpp"

struct Dropper {
  std::string target{};
  int framesPerDrop = 10;
  int drops = 3;
  std::function<void(int drop)> onDrop{};  // each drop (a sound, a splash)
  std::function<void()> onDone{};

  // ---- A placed dropper ----
  std::string placed{};              // the dropper shown at the target ("eardrop1")
  std::string arrow{};               // its swipe arrow; empty: none
  int arrowFrom = 2;                 // the arrow plays from this frame to show
  std::string squeezeCue{};          // played at each squeeze ("cream")
  std::function<bool()> canPlace{};  // besides the twin over the target (the tool's turn)
  std::function<void()> onPlace{};   // the treatment's own steps as it is placed

  int frames = 0;
  int dropped = 0;

  // Every frame while held; true on the frame that finished it.
  bool hold(TreatmentStep& step);
  // The drop handler: true when the twin was over the target and the dropper stands there.
  bool place(TreatmentStep& step);
  // A pass of the pointer over the ready dropper: one drop falls.
  void squeeze(TreatmentStep& step);
  // The falling drop has landed: ready again, or done.
  void fell(TreatmentStep& step);
  bool ready(const TreatmentStep& step) const;
  // The row of the scene's hovers that squeezes.
  NameAction hover(TreatmentStep& step);

 private:
  void showArrow(TreatmentStep& step);
};
