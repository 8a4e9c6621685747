#pragma once
// The close-up of the shell, opened by the magnifier (four pieces into their holes) and by the
// gauze band (six bones joined). It is made afresh at every opening, so an unfinished puzzle
// starts over with every piece offered and every hole or break open.

#include "rt/clip.hpp"

// 1 closed; 2 "end" open (the scene shows its close-up frame); "goback" 3..6 closing, where 6
// gives the tool's icon back; 7 "zoomEnd", the closed end, which tells the scene.
class Mc_TurtleZoom_160 : public rt::Clip {
 public:
  static constexpr int OPEN = 2;
  static constexpr int ICON_BACK = 6;
  static constexpr int CLOSED_END = 7;
  Mc_TurtleZoom_160();
};

// The close-up's subjects: "magnifier" (1) the shell with its holes and pieces, "gauzeband" (2)
// the leg bone with its breaks and bones.
class TurtleZoomInside_TT1 : public rt::Clip {
 public:
  TurtleZoomInside_TT1();
};

// A shell piece of the close-up: 1 and 2 offered, 3 "blank" gone; a bone: 1 offered, 2 "blank"
// gone.
class ZoomPiece_TT1 : public rt::Clip {
 public:
  ZoomPiece_TT1(std::string caption, std::uint32_t fill, double w, double h, bool bone);
};

// A break of the bone: joined at 1, broken at 2.
class ZoomBreak_TT1 : public rt::Clip {
 public:
  explicit ZoomBreak_TT1(int n);
};
