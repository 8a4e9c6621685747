#pragma once
// The paws treatment's props: the drag twins, the trays' icons and the food icon, the shot at
// the arm and its swipe arrow, the tray that takes the needles and brings the scissors, the
// remover holding a needle, the close-up (stitches and nails), the bandage colour panel and the
// food panel.

#include <cstdint>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"
#include "treatments/framework/art/SwipeArrow.hpp"

// A drag twin: a captioned tool with its tip `dghit`; frame 2 at work (squeezing, used).
class Twin_WCT2 : public rt::Clip {
 public:
  Twin_WCT2(const std::string& caption, std::uint32_t fill, const std::string& atWork = {});
};

// A tool's icon in its tray: one look a frame, each captioned, each standing still.
class TrayIcon_WCT2 : public rt::Clip {
 public:
  explicit TrayIcon_WCT2(std::vector<std::string> captions);
};

// The food icon: 1 an empty plate (a tap opens the food panel); one frame a food, labelled
// like the panel's item; the frame after a portion food the plate one portion short. Its frames
// say where presses go: to the whole plate, or to the food's pieces.
class zdfsd_81 : public rt::Clip {
 public:
  zdfsd_81();
};

// The twin of the food on its plate: the icon's labels, nothing to press.
class FoodTwin_WCT2 : public rt::Clip {
 public:
  FoodTwin_WCT2();
};

// The shot at the arm: "blank" away; 1 the syringe in place; 2 to 6 the shot, and 6 tells the
// scene (afterInjection).
class injectiontochnecopy2_63 : public rt::Clip {
 public:
  injectiontochnecopy2_63();
};

// The swipe of the injection: the framework's arrow from `h1` to `h2`.
using SwipeArrow_WCT2 = SwipeArrow;

// A needle's place in the tray: 1 empty; played from 2 the needle falls in, and at 3 the tray
// goes away.
class springdrop_59 : public rt::Clip {
 public:
  springdrop_59();
};

// The tray: 1 away; 2 "end" in (its `intray`: 1 the needle places, 2 the scissors, glowing);
// "goback" takes it away and 4 puts it back to 1.
class Mc_Tray_56 : public rt::Clip {
 public:
  Mc_Tray_56();
};

// The big cut in the close-up with its four stitch lines (1 dark, 2 lit, 3 stitched): it stands
// at 1, 3, 5 and 7 (no stitch to three); after the fourth it plays to 14, where it closes the
// close-up.
class stitchecopy_113 : public rt::Clip {
 public:
  stitchecopy_113();
};

// The close-up: 1 closed; 2 opening; "end" open (3); "goback" (4 to 6); "zoomEnd" (7) closed, which
// tells the scene. Its `inpanel` shows "stiches" (the big cut) or "nailcut" (the nail puzzle).
class Mc_catyzoom_111 : public OverlayPanel {
 public:
  Mc_catyzoom_111();
};

// The bandage colour panel (the framework's): 1 closed; opens from 2 to "end" (4); "goback" 5;
// "bandageEnd" (6) tells the scene it has closed.
class Mc_pet_bandage4_126 : public OverlayPanel {
 public:
  Mc_pet_bandage4_126();
};

// The food panel: 1 closed; opens from 2 to "end" (4); "goback" 5; closed at 6.
class Mc_pet_foodpanel_147 : public OverlayPanel {
 public:
  Mc_pet_foodpanel_147();
};
