#pragma once
// The two item panels, left and right. Each rests out of sight at frame 1, shows at frame 2
// and leaves from "goback"; its last frame, "blank", tells the screen (afterPanel). The left
// panel's leave is a frame longer than the right one's, so the screen hears both in turn.
// Each holds its content clip `inpanel`.

#include "rt/clip.hpp"

namespace dressup {
class ItemPanel : public rt::Clip {
 public:
  static constexpr int SHOWN = 2;
  static constexpr int GOBACK = 3;
  // `awayX`: where the content goes out of sight, relative to the panel.
  ItemPanel(int lastFrame, double awayX, rt::Factory content);
};
}  // namespace dressup

// The left panel (items 1 to 5).
class Mc_panelappearL_623 : public dressup::ItemPanel {
 public:
  Mc_panelappearL_623();
};
// The right panel (items 6 to 10).
class Mc_panelappearR_554 : public dressup::ItemPanel {
 public:
  Mc_panelappearR_554();
};
