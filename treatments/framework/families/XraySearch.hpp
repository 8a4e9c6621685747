#pragma once
// The x-ray search: the held machine shows, through a mask that follows it, what lies under
// the patient; each move while its lens is over the hidden target counts, and at the threshold
// the target is found (it wears the scene's glow) and the search ends.
//
// A search in two stages names the clip the moves reveal (`revealed`, frame 2 once seen): the
// threshold shows the break in the picture, and a later move finds it only while `canFind`
// holds (the bone at its rest height). With `scanFrames` the find lights `light` (frame 2) and
// leaves the machine where it stands, still showing the view, while the scan runs; the scan's
// own loop block (`scan`) then puts the machine away and calls `onScanned`.

#include <functional>
#include <string>

class TreatmentStep;

struct XraySearch {
  std::string view{};          // the x-ray picture shown under the mask ("xraymachine1")
  std::string mask{};          // the twin's part that masks the view; empty: the twin itself
  std::string hiddenTarget{};  // "hitxraybone"
  int movesToFind = 10;
  std::function<void()> onFound{};

  // ---- A search in two stages ----
  bool pointerInside = false;  // the pointer, not the lens, must be inside the hidden target
  // Every move counts towards the reveal wherever the machine is; only the find needs the target.
  bool countsAnywhere = false;
  std::string revealed{};             // the clip the moves reveal; empty: the moves find at once
  std::function<bool()> canSearch{};  // a guard over every move (the tool's turn)
  std::function<void()> onCount{};    // each counted move (the patient's pose)
  std::function<bool()> canFind{};    // a revealed target is found only while this holds

  // ---- The scan after the find ----
  std::string light{};  // frame 2 while the scan runs; empty: none
  int scanFrames = 0;   // 0: no scan, the view goes at the find
  std::function<void()> onScanned{};

  int count = 0;
  bool found = false;
  bool scanning = false;
  int scanCount = 0;
  std::string scanningTwin{};  // the machine left at the target while it scans

  // At pick-up: the view shows under the twin's mask.
  void start(TreatmentStep& step);
  // The move handler; true when this move found the target.
  bool move(TreatmentStep& step);
  // The tool went back: the view hides, the count stays.
  void stop(TreatmentStep& step);
  // The loop block of the scan: true on the frame the scan ended.
  bool scan(TreatmentStep& step);

 private:
  bool overTarget(TreatmentStep& step) const;
  // The clip that wears the glow once found: the revealed one, else the hidden target.
  std::string marked() const { return revealed.empty() ? hiddenTarget : revealed; }
};
