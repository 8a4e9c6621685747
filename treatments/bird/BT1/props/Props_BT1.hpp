#pragma once
// The treatment's props: the tool icons with looks of their own, the syringe in
// the wing and its swipe arrow, the massage arrow, the tissue box, the heal drops' buttons and
// their swipe hints.

#include <string>
#include <vector>

#include "rt/clip.hpp"

namespace props_bt1 {
// A captioned tray icon of one look.
rt::Factory icon(const std::string& caption);
}  // namespace props_bt1

// A tray icon with a look a frame, each standing still ("syringe", "used syringe").
class LooksIcon_BT1 : public rt::Clip {
 public:
  explicit LooksIcon_BT1(std::vector<std::string> captions);
};

// The heal-drop bottle in the tray: it stands still and takes presses as a whole.
class Healingdropcopy_127 : public rt::Clip {
 public:
  Healingdropcopy_127();
};

// The tissue box: 1 at rest, 2 open while a tissue is out, "shake" shaking to be used.
class Mc_tissue_box_78 : public rt::Clip {
 public:
  static constexpr int SHAKE = 3;
  static constexpr int LAST = 10;
  Mc_tissue_box_78();
};

// The syringe in the wing: 1 needle in; played from 2 it injects and at 8 tells the scene;
// "blank" hidden.
class injectiontochnecopy2_116 : public rt::Clip {
 public:
  static constexpr int END = 8;
  injectiontochnecopy2_116();
};

// The injection's swipe arrow: its points h1 and h2, passed in that order in one stroke.
class SwipeArrow_BT1 : public rt::Clip {
 public:
  SwipeArrow_BT1();
};

// The arrow over the tummy while the massage hand is held: "rub here".
class MassageArrow_BT1 : public rt::Clip {
 public:
  MassageArrow_BT1();
};

// A heal drop's button over its spot: 1 ready (a move over it lets the drop fall), 2 the drop
// falling (its `droo_133`), "blank" hidden.
class DropButton_BT1 : public rt::Clip {
 public:
  DropButton_BT1();
};

// The falling drop of a button: at 6 it tells the scene which button's drop has landed.
class droo_133 : public rt::Clip {
 public:
  static constexpr int LANDS = 6;
  droo_133();
};

// The swipe hint beside a drop button: "blank" nothing; played from 2 it shows.
class SwipeHand_BT1 : public rt::Clip {
 public:
  SwipeHand_BT1();
};
