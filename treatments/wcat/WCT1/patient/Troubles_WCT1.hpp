#pragma once
// What is wrong with the cat, each a clip on one of its body parts: smoke, dirt, blisters,
// small burns, the big burn and the stomach bandage with its colour.

#include "rt/clip.hpp"

// Smoke rising from a part: plays round; "blank" once the fan has cleared it.
class smoke01pp_95 : public rt::Clip {
 public:
  smoke01pp_95();
};

// A dirt spot: 1 dirty; played from 2 it is wiped, and at 4 it tells the scene it is clean.
class dirt_20 : public rt::Clip {
 public:
  dirt_20();
};

// A blister: 1 swollen; played from 2 it goes down, at 4 flat; "blank" once treated.
class brunbbbl_28 : public rt::Clip {
 public:
  brunbbbl_28();
};

// A small burn: 1 sore (it fades as the ointment is rubbed in); 2 cleared; "blank".
class burnspot_18 : public rt::Clip {
 public:
  burnspot_18();
};

// The big burn: 1 to 3 sore, less and less; 4 "end" under foam; 5 "blank" (covered or healed).
class BigSpot_WCT1 : public rt::Clip {
 public:
  static constexpr int END = 4;
  BigSpot_WCT1();
};

// The stomach bandage: 1 on (its colour `inb`); played from 2 it is cut, the scissors' sound
// ends at 13 and at 16 it tells the scene; "blank" once cut.
class cat_stomch_bandage_30 : public rt::Clip {
 public:
  cat_stomch_bandage_30();
};
