#pragma once
// The teeth close-up that the magnifier, the carrot-piece remover, the cavity remover and the
// brush share, its enlarged teeth (made afresh at each opening), and the carrot tray.

#include <string>

#include "rt/clip.hpp"

// 1 closed; 2 "end" open (the scene shows its close-up frame); "goback" 3 and the brush's
// "goback1" 4 close it; 5 "zoomEnd" tells the scene (afterZoomPanel).
class Mc_RabbitteethZoom_115 : public rt::Clip {
 public:
  static constexpr int OPEN = 2;
  static constexpr int CLOSED_END = 5;
  Mc_RabbitteethZoom_115();
};

// The enlarged teeth: germs g1..g7, carrot pieces c1..c5, cavities cv1..cv8, foams fm1..fm6,
// dust1..dust3, the brushing hints, the close button and the line that says what to do.
class RabbitteethPopup_120 : public rt::Clip {
 public:
  RabbitteethPopup_120();
};

// A germ: 1 alive; played from 2 it dies and stops at 5; "blank" none.
class germs1_41 : public rt::Clip {
 public:
  germs1_41();
};
class germs2_43 : public germs1_41 {
 public:
  germs2_43() = default;
};

// A carrot piece stuck between the teeth: its colour's label at 1, "blank" once picked.
class ZoomPiece_RT2 : public rt::Clip {
 public:
  explicit ZoomPiece_RT2(const std::string& colour);
};

// A cavity: 1 a hole; 2 "end" rubbed clean (it fades out).
class ZoomCavity_RT2 : public rt::Clip {
 public:
  ZoomCavity_RT2();
};

// A foam the brush makes: 1 none, growing frame by frame to "endFoam", full.
class ZoomFoam_RT2 : public rt::Clip {
 public:
  static constexpr int FULL = 16;
  ZoomFoam_RT2();
};

// The carrot tray: 1 away; played from 2 it comes in and rests at "act1"; "goback" takes it
// away and tells the scene (afterTrayGone). Its `intray` keeps the pieces it was given.
class Mc_Tray_131 : public rt::Clip {
 public:
  Mc_Tray_131();
};
// The tray's inside: twelve slots c1..c12, of which c1..c5 take the pieces of those names.
class tray_00_comman_132 : public rt::Clip {
 public:
  tray_00_comman_132();
};
// A slot: 1 empty; played from 2 its piece falls in, and at 3 the tray leaves.
class carroot_133 : public rt::Clip {
 public:
  explicit carroot_133(std::uint32_t colour = 0xFF9800);
};
class carrootcopy_134 : public carroot_133 {
 public:
  carrootcopy_134();
};
