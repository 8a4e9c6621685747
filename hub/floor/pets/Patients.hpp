#pragma once
// A pet on the floor: the base of the eight pet clips, placed as "patient" + pet key
// (patientycat ...). Its labelled frames are the pet's states; the runs on some of them end
// by moving the pet on or by reporting to the floor.
//
//   frame  label                  shows                             taps
//   1      "treatment1"           waiting with the first ailment    the pet as a whole
//   2      "treatment2"           waiting with the second ailment   the pet as a whole
//   3      "treatment1afraid"     a short fright, back to frame 1   its run (ignored)
//   4      "treatment2afraid"     a short fright, back to frame 2   its run (ignored)
//   5      "happy"                the cheer loop of a cured pet     its run (ignored)
//   6      "happyGo"              waving goodbye                    its run (ignored)
//   7      "<pet>treatment1Go"    walking away unhealed             its run (ignored)
//   8      "<pet>treatment2Go"    walking away unhealed             its run (ignored)
//   9      "blank"                nothing: the pet has left

#include <string>

#include "hub/floor/clips/FloorClip.hpp"
#include "rt/class_registry.hpp"

// The runs a pet plays on its run frames.
struct PetRunSet {
  rt::Factory afraid1;
  rt::Factory afraid2;
  rt::Factory cheer;
  rt::Factory goodbye;
  rt::Factory walkAway;
};

class Patients : public FloorClip {
 public:
  static constexpr int TREATMENT1 = 1;
  static constexpr int TREATMENT2 = 2;
  static constexpr int HAPPY = 5;
  static constexpr int HAPPY_GO = 6;
  static constexpr int BLANK = 9;

  int counterNo = 0;               // the seat 1 to 8, 0 when gone
  bool orderRecieved = false;      // cured today
  std::string petStatus = "null";  // "null", "free" or "check"
  const std::string petKey;        // "ycat"

  Patients(std::string petKey, const PetRunSet& runs, std::uint32_t color);

  // Seats the pet.
  void init(int pos, double posX, double posY);
  // The pet has left: off its seat, out of sight; the day's last one ends the day.
  void resetMe();
  // "ycattreatment1": the treatment module key of the pet's label (treatment "treatment1").
  std::string loadKey(const std::string& treatment) const { return petKey + treatment; }
};

class Bird : public Patients {
 public:
  Bird();
};
class Dog : public Patients {
 public:
  Dog();
};
class Fish : public Patients {
 public:
  Fish();
};
class Parrot : public Patients {
 public:
  Parrot();
};
class Rabbit : public Patients {
 public:
  Rabbit();
};
class Turtle : public Patients {
 public:
  Turtle();
};
class WhiteCat : public Patients {
 public:
  WhiteCat();
};
class YellowCat : public Patients {
 public:
  YellowCat();
};

void registerPetSymbols(rt::ClassRegistry& registry);
