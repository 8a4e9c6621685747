#pragma once
// The hints of the floor.
//   Mc_hint_1_755           hint1..hint8   the bubble over a seat: frame 1 rests unseen; played
//                                          from 2 it shows the seated pet (child hint) to frame
//                                          20 and rests again; 21 "blank". It never takes the
//                                          pointer, so a tap passes to the pet below.
//   hintbubbletakito_861    tollyhint      Tolly's wish bubble: 1 closed; played from 2 it
//                                          stops at 3 ("end") and calls the floor's SetHand()
//   Mc_hintbubbletly1_862   tollyhint1     the wish picture: one frame per wish label, each
//                                          showing the prop as it looks on the floor now

#include "hub/floor/clips/FloorClip.hpp"
#include "rt/class_registry.hpp"

class Mc_hint_1_755 : public FloorClip {
 public:
  static constexpr int LAST = 20;
  static constexpr int BLANK = 21;
  Mc_hint_1_755();
};
// The pet in a seat bubble: frame 1 none, one frame per pet instance name.
class SeatHintPet : public FloorClip {
 public:
  SeatHintPet();
};

class hintbubbletakito_861 : public FloorClip {
 public:
  static constexpr int END = 3;
  hintbubbletakito_861();
};

class Mc_hintbubbletly1_862 : public FloorClip {
 public:
  // The wish labels by frame; frame 1 rests with no wish.
  static constexpr std::array<const char*, 15> WISHES{
      "h_phone",  "h_dressup", "h_burger",    "h_coffee",       "h_juice",
      "h_pets",   "h_seat",    "h_letterpad", "h_salinebottle", "h_plane",
      "h_mobile", "h_horse",   "h_calender",  "h_fightpet",     "h_fight"};
  Mc_hintbubbletly1_862();

 private:
  // On the floor: the picture takes the "updated" look when the floor's prop has it.
  void mirror(const char* picture, const char* floorProp);
};
// A prop's picture in the wish: frame 1 plain, 2 "updated".
class WishProp : public FloorClip {
 public:
  WishProp(const char* caption, std::uint32_t fill);
};

void registerHintSymbols(rt::ClassRegistry& registry);
