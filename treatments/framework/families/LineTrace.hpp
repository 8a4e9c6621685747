#pragma once
// Tracing a line: a tool let go on its hit area shows the swipe arrow; the pointer must then
// pass the arrow's first and then its second hit area, or, for a line of N marks (a row of
// stitches, a brain line), each of `marks` in turn. A release in between starts the trace
// again where the treatment says so.

#include <functional>
#include <string>
#include <vector>

class TreatmentStep;

struct LineTrace {
  std::string arrow = "arr";
  std::string first = "h1";
  std::string second = "h2";
  // The line's marks in order; empty: `first`, then `second`.
  std::vector<std::string> marks{};
  bool restartOnRelease = true;
  std::function<void(int passed)> onMark{};  // each mark passed in turn, counted from 1
  std::function<void()> onTraced{};

  int lineCounter = 0;  // the marks passed so far (1 once the first hit area is passed)
  bool shown = false;

  void show(TreatmentStep& step);
  // Every move with the name under the pointer; true when the trace is complete.
  bool move(TreatmentStep& step, const std::string& under);
  // A release with nothing held.
  void release();
};
