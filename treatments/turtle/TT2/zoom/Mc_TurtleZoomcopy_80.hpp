#pragma once
// The stitch close-up that the thread opens on a cut: the cut at large (`inpanel.bigcut`) with
// its four stitch lines, and the needle `thread1` the player picks up for each line. It is
// made afresh at every opening, so a cut left half stitched shows open again with its lines
// dark and the needle at home.

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"

// 1 closed; 2 "end" open (the scene shows its close-up frame); "goback" 3 to 7; 8 "zoomEnd",
// the closed end, which tells the scene.
class Mc_TurtleZoomcopy_80 : public OverlayPanel {
 public:
  static constexpr int OPEN = 2;
  static constexpr int CLOSED = 8;
  Mc_TurtleZoomcopy_80();
};

// The cut at large: it stands at 1, 3, 5 and 7 and plays two frames a stitch; at 9 every line
// is stitched and it tells the scene. Its lines line1..line4 lie where the needle hangs after
// each stitch, in the close-up's own space.
class stitche_82 : public rt::Clip {
 public:
  static constexpr int END = 9;
  stitche_82();
};

// A stitch line: 1 dark, 2 lit (the next to stitch), 3 stitched.
class StitchLine_TT2 : public rt::Clip {
 public:
  explicit StitchLine_TT2(int n);
};

// The needle: 1 at its home, 2 hanging at the line just stitched.
class StitchNeedle_TT2 : public rt::Clip {
 public:
  StitchNeedle_TT2();
};
