#pragma once
// The tools of the fish-bone treatment: their tray icons, their drag twins and the spare
// copies placed in the scene.

#include <cstdint>
#include <string>

#include "rt/clip.hpp"

// A tray icon, taken by the pointer as a whole.
class ToolIcon_YCT1 : public rt::Clip {
 public:
  ToolIcon_YCT1(const std::string& caption, std::uint32_t color);
};
// The tweezers' icon: rest at 1, "shake" loops once it is their turn (cue at 25).
class ChimtaIcon_YCT1 : public rt::Clip {
 public:
  static constexpr int SHAKE = 2;
  ChimtaIcon_YCT1();
};
// The tissue's icon: 1 at rest, 2 while its tissue is held, 3 came back unused, "shake" loops
// once it is its turn (cue at 16).
class TissueIcon_YCT1 : public rt::Clip {
 public:
  static constexpr int HELD = 2;
  static constexpr int CAME_BACK = 3;
  static constexpr int SHAKE = 4;
  TissueIcon_YCT1();
};
// The syrup's icon and the bottle picture beside it: frame 2 once the syrup is mixed.
class SyrupIcon_YCT1 : public rt::Clip {
 public:
  explicit SyrupIcon_YCT1(bool bottle);
};

// `Dxraymachine`: the machine with its window `blackpatch`, through which the x-ray shows.
class Dxraymachine_YCT1 : public rt::Clip {
 public:
  Dxraymachine_YCT1();
};
// `Dultramachine`: the probe, whose tip `hit` pushes the bone.
class Dultramachine_YCT1 : public rt::Clip {
 public:
  Dultramachine_YCT1();
};
// `Dchimta`: empty tweezers at 1, holding the fish at 2.
class Dchimta_YCT1 : public rt::Clip {
 public:
  Dchimta_YCT1();
};
// `Dmassagehand`: the hand at 1, rubbing at 2.
class Dmassagehand_YCT1 : public rt::Clip {
 public:
  Dmassagehand_YCT1();
};
// A twin that looks like its tool.
class ToolTwin_YCT1 : public rt::Clip {
 public:
  ToolTwin_YCT1(const std::string& caption, std::uint32_t color);
};
// `massagehand1`, never used by a step: put at "blank" by the scene's start.
class SpareMassageHand_YCT1 : public rt::Clip {
 public:
  SpareMassageHand_YCT1();
};
// `arr`: the arrow that shows which way to push or rub.
class Arrow_YCT1 : public rt::Clip {
 public:
  Arrow_YCT1();
};

namespace tools_yct1 {
constexpr std::uint32_t xray = 0x90CAF9;
constexpr std::uint32_t ultra = 0x80CBC4;
constexpr std::uint32_t chimta = 0xB0BEC5;
constexpr std::uint32_t tissue = 0xFFFFFF;
constexpr std::uint32_t massage = 0xFFCCBC;
constexpr std::uint32_t syrup = 0xCE93D8;
}  // namespace tools_yct1
