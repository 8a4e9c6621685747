#pragma once
// Tolly greeting the player. Started by the second title text, she pops up and rests at frame
// 13 with her greeting voice while her inner clip waves and speaks; the greeting sends her on
// from "goback", and at frame 44 she hands over to her final figure and the buttons.

#include "rt/clip.hpp"

class tlyhi_73 : public rt::Clip {
 public:
  static constexpr int GREET = 13;
  static constexpr int GOBACK = 14;  // "goback"
  static constexpr int HANDOVER = 44;
  static constexpr int END = 45;  // "end": gone, the greeting over
  tlyhi_73();
};
