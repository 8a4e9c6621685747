#pragma once
// The props of the teeth treatment: the brush's tray icon, the drag twins, the syringe at its
// spot with the swipe arrow, the polish areas and the places the hint hand points at.

#include <cstdint>
#include <string>

#include "rt/clip.hpp"

// A tool in its tray, named in words a child knows.
class TrayIcon_RT2 : public rt::Clip {
 public:
  explicit TrayIcon_RT2(const std::string& caption);
};

// The brush in its tray: 1 dry, 2 with tooth paste.
class BrushIcon_RT2 : public rt::Clip {
 public:
  BrushIcon_RT2();
};

// A drag twin: the tool's picture, with its working tip `dghit` where the tool has one.
class Twin_RT2 : public rt::Clip {
 public:
  Twin_RT2(std::string caption, std::uint32_t color, double w, double h, bool tip);
};

// The brush on the pointer: 1 dry, 2 with paste; its bristles are `dghit`.
class BrushTwin_RT2 : public rt::Clip {
 public:
  BrushTwin_RT2();
};

// The close-up's carrot-piece remover: 1 empty, "orange" and "green" holding a piece.
class NeedleRemovercarrotcopy_116 : public rt::Clip {
 public:
  NeedleRemovercarrotcopy_116();
};
// ... and its twin on the pointer, with its tip `dghit`.
class NeedleRemovercarrotcopy3_181 : public NeedleRemovercarrotcopy_116 {
 public:
  NeedleRemovercarrotcopy3_181();
};

// The syringe at its spot: 1 in place, 2..6 the injection (6 tells the scene), "blank" none.
class injectiontochnecopy_75 : public rt::Clip {
 public:
  static constexpr int DONE = 6;
  injectiontochnecopy_75();
};

// The swipe arrow of the injection, from its start `h1` down to its end `h2`.
class SwipeArrow_RT2 : public rt::Clip {
 public:
  SwipeArrow_RT2();
};

// A polish area over the rabbit's teeth: 1 waiting, 2 touched. Never drawn.
class PolishArea_RT2 : public rt::Clip {
 public:
  PolishArea_RT2();
};
