#pragma once
// A used bandage taken off the patient into the bin: the scene's copy of it (its colour shown,
// its glow gone) jumps to the finger, a small star bursts over it, and it flies into the bin
// (tweenTo: x and y over 0.4 s, eased out), the bin standing open until it lands; there it goes
// blank, hidden and off the stage. One flight at a time: `start` refuses while another flies.
//
//   BinFlight bin{.onLanded = [this] { afterBinned(); }};
//   if (!bin.start(*this, clip("bandage2"), "bcolorred")) return;  // another still flies

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {
class Clip;
}
class TreatmentStep;

struct BinFlight {
  // The bin's parts, shut at frame 1 and open at frame 2 while a copy flies (none: a bin that
  // does not open), and the one the copy lands on.
  std::vector<std::string> bins = {"frontdustbin", "backdustbin"};
  std::string landing = "backdustbin";
  bool fromFinger = true;  // the copy jumps to the finger first; false: it flies from its place
  bool raise = true;       // the copy flies over everything; false: it keeps its depth
  bool burst = true;       // the small star over the copy as it starts
  std::function<void()> onLanded{};

  bool flying = false;
  std::shared_ptr<rt::Clip> copy{};  // the copy in flight

  // Starts the flight of `copy`, shown at `label` where it has one; false (nothing done) while
  // another flies or without a copy.
  bool start(TreatmentStep& step, std::shared_ptr<rt::Clip> copy, const std::string& label = {});
};
