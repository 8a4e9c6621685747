#pragma once
// The tooth-paste mixer: two of six fruits go into the mixer, Start mixes them into paste, Pour
// squeezes it into the tube, and the brush comes back with paste.

#include <cstdint>
#include <string>

#include "rt/clip.hpp"

// The six fruits, in shelf order, with their colours.
struct FruitRow_RT2 {
  const char* name;
  std::uint32_t colour;
};
inline constexpr FruitRow_RT2 kFruits_RT2[] = {
    {"apple", 0xE53935},  {"mango", 0xFFB300},      {"grapes", 0x8E24AA},
    {"cherry", 0xC62828}, {"strawberry", 0xEC407A}, {"orange", 0xFB8C00},
};

// 1 closed; played from 2 it opens and rests at 4 "end"; "goback" 5 closes it; 6
// "miniGameEnd" tells the scene (afterbrushMiniGame). `inMini` is made afresh at each opening.
class Mc_rabbitpaste_135 : public rt::Clip {
 public:
  static constexpr int OPEN = 4;
  static constexpr int CLOSED_END = 6;
  Mc_rabbitpaste_135();
};

// The mixer's contents: the shelf of fruits, the mixer and the tube.
class PasteGame_RT2 : public rt::Clip {
 public:
  PasteGame_RT2();
};

// A fruit on the shelf, taking presses for itself.
class Fruit_RT2 : public rt::Clip {
 public:
  Fruit_RT2(const std::string& name, std::uint32_t colour);
};
class grapesp_188 : public Fruit_RT2 {
 public:
  grapesp_188();
};

// Shows one fruit by a label equal to its name.
class FruitLook_RT2 : public rt::Clip {
 public:
  FruitLook_RT2();
};

// The mixer: 1 empty, 2 one fruit, 3 two fruits, "mix" mixing; the paste `toothpaste` and the
// buttons `mixer_BtnStart` and `mixer_BtnPour`.
class MixerJar_RT2 : public rt::Clip {
 public:
  MixerJar_RT2();
};
// The second fruit settling into the mixer; at 4 Start is pointed at.
class all_fruits_6_157 : public rt::Clip {
 public:
  all_fruits_6_157();
};
// The paste in the mixer: 1 none, 2 mixing, 3 poured.
class PasteInJar_RT2 : public rt::Clip {
 public:
  PasteInJar_RT2();
};
// The paste being mixed; at 10 Pour is pointed at.
class tooth_paste_143 : public rt::Clip {
 public:
  tooth_paste_143();
};
// A button of the mixer: 1 ready, 2 used.
class MixerButton_RT2 : public rt::Clip {
 public:
  explicit MixerButton_RT2(const std::string& caption);
};
// The tube: 1 at rest; played from 2 it fills, and at 14 the paste is done.
class Mc_toothpaste_tube_162 : public rt::Clip {
 public:
  static constexpr int DONE = 14;
  Mc_toothpaste_tube_162();
};
