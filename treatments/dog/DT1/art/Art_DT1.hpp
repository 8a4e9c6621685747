#pragma once
// The placeholder pictures of the dog's wounds-germs-and-dinner treatment: the dog in its eight
// poses, its spots, the food icon, the syringe and its arrow, the germ tray, the bandages, and
// the four panels (close-up, bandage colours, food, cooking game). Layout_DT1 says where each
// spot lies on the stage.

#include <cstdint>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/framework/art/OverlayPanel.hpp"
#include "treatments/framework/art/SwipeArrow.hpp"

namespace layout_dt1 {
struct Spot {
  const char* name;
  double x;
  double y;
};
// The dog stands in the middle; its spots lie on a grid over it so that none covers another.
inline constexpr double dogX = 400, dogY = 255;
inline constexpr Spot wounds[] = {{"wound1", 380, 165}, {"wound2", 270, 270}, {"wound3", 510, 370}};
inline constexpr Spot scratches[] = {
    {"scratch1", 320, 220}, {"scratch2", 480, 220}, {"scratch3", 320, 320}, {"scratch4", 530, 270}};
inline constexpr Spot germs[] = {{"germ1", 300, 165}, {"germ2", 490, 165}, {"germ3", 400, 220},
                                 {"germ4", 430, 270}, {"germ5", 400, 320}, {"germ6", 350, 370}};
inline constexpr Spot cuts[] = {
    {"cut1", 270, 370}, {"cut2", 350, 270}, {"cut3", 480, 320}, {"cut4", 430, 370}};
inline constexpr double injectionX = 560, injectionY = 160;
inline constexpr double trayX = 600, trayY = 430;
inline constexpr double binX = 210, binY = 430;
}  // namespace layout_dt1

extern const std::array<PanelChoice, 12> kFoods_DT1;  // "FD_chicken" ...

// The dog: one pose a frame, "sad" first and "toungue" fifth; each pose is the clip "indog".
class Mc_Dog_6 : public rt::Clip {
 public:
  Mc_Dog_6();
};

// A pose of the dog, `total` frames long, captioned with what the dog does.
class DogPose_DT1 : public rt::Clip {
 public:
  DogPose_DT1(const std::string& caption, int total);
};
class Dogtensenew_51 : public DogPose_DT1 {  // "wait": itches, then back to "sad"
 public:
  Dogtensenew_51();
};
class Doghappy_64 : public DogPose_DT1 {  // "happy": a laugh a pass
 public:
  Doghappy_64();
};
class Dogbark_65 : public DogPose_DT1 {  // "bark": a bark a pass
 public:
  Dogbark_65();
};
class Dogeat_55 : public DogPose_DT1 {  // "eat": a bite a pass
 public:
  Dogeat_55();
};

// A spot of the dog that a tool treats one frame at a time: frame 1 untreated, the last frame
// treated ("end"); each frame between shows it fainter. `startHidden` draws frame 1 as a faint
// patch (a germ still in the fur).
class Spot_DT1 : public rt::Clip {
 public:
  Spot_DT1(std::string caption, std::uint32_t fill, int frames, bool lastShown);
};

// The food icon: "food" (frame 1, opens the food panel), one label a food ("FD_chicken", raw),
// "roast" + the food's item (cooked, dragged to the dog).
class FoodIcon_DT1 : public rt::Clip {
 public:
  FoodIcon_DT1();
};

// The drag twin of the cooked food (the framework's ToolTwin, touching with its tip): a look a
// food, labelled "roastFD_chicken" ..., each captioned "<before> <food>".
rt::Factory cookedTwin(const std::string& before, double w, double h);

// The tongs lifting the cooked food out of the pan: 1 nothing; played from 2; at 5 the food
// leaves the pan; 8 (nothing drawn: the tongs are on the finger) stops and hangs the tongs
// with the food on the finger.
class TongsLift_DT1 : public rt::Clip {
 public:
  static constexpr int OUT_OF_PAN = 5;
  static constexpr int END = 8;
  TongsLift_DT1();
};

// The plate of the cooking game: "raw" (the chosen food, picked up as a whole), "blank" (an
// empty plate) and "cooked" (the food back on it, cooked).
class Plate_DT1 : public rt::Clip {
 public:
  Plate_DT1();
};

// The syringe in the dog's shoulder: 1 in place, plays 2..9 (frame 9 ends the injection),
// "blank" after.
class injectiontochnecopy2_80 : public rt::Clip {
 public:
  static constexpr int END = 9;
  injectiontochnecopy2_80();
};

// The injection's swipe arrow, the framework's under this treatment's symbol name.
using SwipeArrow_DT1 = SwipeArrow;

// A bandage on a cut: "blank", "default" and one label a colour.
class Mc_bandage_DT1 : public BandageOnPatient {
 public:
  Mc_bandage_DT1() : BandageOnPatient(56, 30, 9) {}
};

// A panel: 1 closed, opens over 2 to "end", closes from "goback" to its close label, whose frame
// tells the scene's overlay; the close-up stands open at 3 and closed at 5, the bandage colours
// and the foods at 4 and 6, the cooking game at 4 and 7. A shade lies under it over the whole
// stage.
class Panel_DT1 : public OverlayPanel {
 public:
  explicit Panel_DT1(const PanelSpec& spec);
};

// The close-up of the dog under the magnifier, its germs, scratches and cuts as they stand.
class Mc_Dogzoom_112 : public Panel_DT1 {
 public:
  Mc_Dogzoom_112();
};
// The bandage colours: twelve "bcolor" items.
class Mc_bandagePanel_DT1 : public Panel_DT1 {
 public:
  Mc_bandagePanel_DT1();
};
// The food panel: twelve "FD_" items.
class Mc_foodPanel_DT1 : public Panel_DT1 {
 public:
  Mc_foodPanel_DT1();
};
// The cooking game: the pan ("pan": empty, "food", "salted", "cooking", "roastcomplete"), the
// plate, the salt and the tongs, and the countdown.
class Mc_chickenMiniGame_DT1 : public Panel_DT1 {
 public:
  Mc_chickenMiniGame_DT1();
};
