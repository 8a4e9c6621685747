#pragma once
// The two close-ups. The drop panel has two modes by its inside's label: "bloodtest" (two
// droppers, the slide with its spot to mix, the result) and "eyedrop" (the mixing glass, three
// tubes in the glass's order and four bottles that are not needed). The blood-bag zoom shows the
// bag and the four marks its line is led over.

#include <string>

#include "rt/clip.hpp"
#include "treatments/framework/families/MixingGlass.hpp"

// The drop panel: 1 closed; played from 2 it stands open at 2 ("end"); "goback" (the work
// done), "goback1" (its close button) and "dropPanelEnd" (the back key) close it at 5, which
// tells the scene.
class Mc_Medicinecopy_184 : public rt::Clip {
 public:
  static constexpr int CLOSED_END = 5;
  Mc_Medicinecopy_184();
};

// A dropper of the blood test: 1 ready, 2 used, 3 in the hand.
class BlueDropper_PT1 : public rt::Clip {
 public:
  BlueDropper_PT1(std::string caption, std::uint32_t fill);
};

// A drop falling onto the slide: played from 2 it lands at `length`, telling the scene.
class FallingDrop_PT1 : public rt::Clip {
 public:
  FallingDrop_PT1(std::string dropper, std::uint32_t fill, int length);
};

// The spot on the slide: 1 empty (its `red` and `yellow` hidden), 2 ready to mix, 3 mixed.
class bloodmix_200 : public rt::Clip {
 public:
  bloodmix_200();
};

// The mixing inside the spot: played from 2, at 6 it shows the result.
class fghgh_203 : public rt::Clip {
 public:
  fghgh_203();
};

// The blood test's result: played from 2; at 4 the test is done, at 20 the panel closes.
class hemoglobin_1_212 : public rt::Clip {
 public:
  hemoglobin_1_212();
};

// The mixing glass: "dropgreentube" waits for green, "greentube" pours it up to 9
// ("droppinktube"), "pinktube" up to 17 ("dropbluetube"), "bluetube" up to 25: mixed.
class waterjarcopy_189 : public MixingGlassClip {
 public:
  static constexpr int MIXED = 25;
  waterjarcopy_189() : MixingGlassClip(MIXED, "mixing the eye drops…") {}
};

// The blood-bag zoom: 1 closed; played from 2 it stands open at 2 ("end") and hangs the blood
// line on the finger; "goback", "goback1" and "zoomEnd" close it at 6, which tells the scene.
class Mc_blood_171 : public rt::Clip {
 public:
  static constexpr int CLOSED_END = 6;
  Mc_blood_171();
};

// The marks of the blood line (arr1..arr4, 1 unlit, 2 passed) and the close button: 1 still,
// 2..4 the blood flows; from "salineback" to 9 the bag is done and the zoom closes.
class BloodLinePanel_PT1 : public rt::Clip {
 public:
  static constexpr int END = 9;
  BloodLinePanel_PT1();
};

// The bag: played from 2 it empties, and at 12 the marks' panel plays on.
class bag_1blood_182 : public rt::Clip {
 public:
  static constexpr int END = 12;
  bag_1blood_182();
};
