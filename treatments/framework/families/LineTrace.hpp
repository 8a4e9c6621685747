#pragma once
// Tracing a line: a tool let go on its hit area shows the swipe arrow; the pointer must then
// pass the arrow's first and then its second hit area. A release in between starts the trace
// again where the treatment says so.

#include <functional>
#include <string>

class TreatmentStep;

struct LineTrace {
  std::string arrow = "arr";
  std::string first = "h1";
  std::string second = "h2";
  bool restartOnRelease = true;
  std::function<void()> onTraced{};

  int lineCounter = 0;  // 1 once the first hit area is passed
  bool shown = false;

  void show(TreatmentStep& step);
  // Every move with the name under the pointer; true when the trace is complete.
  bool move(TreatmentStep& step, const std::string& under);
  // A release with nothing held.
  void release();
};
