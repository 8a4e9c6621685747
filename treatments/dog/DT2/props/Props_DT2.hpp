#pragma once
// The ear treatment's props: the ear-drop bottle's icon, the germ tray with its germs and the
// music-toy slot, the tweezers with a germ, the dropper at the ear with its falling drop and swipe
// arrow, and the twelve music toys. The drag twins are the framework's (ToolTwin).

#include <cstdint>
#include <string>
#include <vector>

#include "rt/clip.hpp"

namespace props_dt2 {
struct Toy {
  const char* item;  // its name in the panel, its label in the slot, the twin and the dog
  const char* caption;
  std::uint32_t fill;
};
extern const std::vector<Toy> toys;
rt::Factory icon(const std::string& caption);
}  // namespace props_dt2

// The ear-drop bottle in its tray: 1 empty (a tap opens the mixing), 2 filled, 3 while it is
// at the ear.
class EarDropIcon_DT2 : public rt::Clip {
 public:
  EarDropIcon_DT2();
};

// The picture of a germ on the tweezers or in the tray: "blank", then germ1..germ5.
class GermPicture_DT2 : public rt::Clip {
 public:
  GermPicture_DT2();
};

// The tweezers holding a germ (its picture `ingerm`), with their tip `dghit`.
class Mc_tweezersbugcopy_247 : public rt::Clip {
 public:
  Mc_tweezersbugcopy_247();
};

// A germ falling into the tray: 1 nothing; played from 2 it falls, and at 6 the tray leaves.
class bugdrop_131 : public rt::Clip {
 public:
  static constexpr int LANDED = 6;
  bugdrop_131();
};

// The tray's inside: 1 the five germs' places, 2 the music-toy slot `headphone`.
class TrayInside_DT2 : public rt::Clip {
 public:
  TrayInside_DT2();
};

// The slot for the music toy: 1 empty (a tap opens the toys), one label a toy.
class ToySlot_DT2 : public rt::Clip {
 public:
  ToySlot_DT2();
};

// The tray: 1 away; 2 in place ("end"); "goback" leaves, and at 8 it has gone.
class Mc_Tray_128 : public rt::Clip {
 public:
  static constexpr int GONE = 8;
  Mc_Tray_128();
};

// The drop falling from the dropper: played from 1, at 6 it has landed.
class droo_255 : public rt::Clip {
 public:
  static constexpr int LANDED = 6;
  droo_255();
};

// The dropper at the ear: 1 ready (a pass of the finger squeezes it), 2 a drop falls, "blank".
class eardropper_DT2 : public rt::Clip {
 public:
  eardropper_DT2();
};

// The swipe arrow over the dropper: "blank" nothing; played from 2 it shows, round and round.
class SwipeArrow_DT2 : public rt::Clip {
 public:
  SwipeArrow_DT2();
};
