#pragma once
// A dropper or a squeezed tube, pressed and held over its target: every `framesPerDrop` frames
// held there lets one drop fall; after `drops` drops the tool is done. Put it in the tool
// row's onHold (the loop's HeldTool block runs it on every frame while it is held).

#include <functional>
#include <string>

class TreatmentStep;

struct Dropper {
  std::string target{};
  int framesPerDrop = 10;
  int drops = 3;
  std::function<void(int drop)> onDrop{};  // each drop (a sound, a splash)
  std::function<void()> onDone{};

  int frames = 0;
  int dropped = 0;

  // Every frame while held; true on the frame that finished it.
  bool hold(TreatmentStep& step);
};
