#pragma once
// The runs a pet plays on its run frames, one class per run of the art. Each kind ends in
// its own way:
//   afraid     stops at its last frame and moves its pet back to the waiting label
//   cheer      loops; at its report frame tells the floor (its grandparent) afterHappy(pet)
//   goodbye    stops at its last frame, tells the floor afterHappyGo(goingPatient), then the
//              pet's resetMe(): the floor reads the seat before the pet gives it up
//   walk-away  stops at its last frame and calls the pet's resetMe()

#include <string>

#include "hub/floor/clips/FloorClip.hpp"
#include "rt/class_registry.hpp"

class PetRun : public FloorClip {
 public:
  enum class Kind { Afraid, Cheer, Goodbye, WalkAway };
  // `frame` is the last frame, or the report frame of a cheer loop (which runs a few more).
  PetRun(Kind kind, int frame, std::string backTo = {});

 private:
  void end(Kind kind, const std::string& backTo);
};

//                      class                                 kind                   frame  ends
//                      with
#define CLINIC_PET_RUNS(X)                                              \
  X(Budgiechairafraid_456, PetRun::Kind::Afraid, 20, "treatment1")      \
  X(Budgiechairafraid2_457, PetRun::Kind::Afraid, 15, "treatment2")     \
  X(Mc_rabbitstnd_afraid1_544, PetRun::Kind::Afraid, 5, "treatment1")   \
  X(Mc_rabbitstnd_afraid2_545, PetRun::Kind::Afraid, 20, "treatment2")  \
  X(cat2afraid1_839, PetRun::Kind::Afraid, 20, "treatment1")            \
  X(fishafraid_501, PetRun::Kind::Afraid, 15, "treatment1")             \
  X(parrot_sadchairafriad1_533, PetRun::Kind::Afraid, 17, "treatment1") \
  X(parrot_afraid_536, PetRun::Kind::Afraid, 15, "treatment2")          \
  X(Budgiechairlaugh_316, PetRun::Kind::Cheer, 7, "")                   \
  X(Mc_rabbitstnd_narmalD_307, PetRun::Kind::Cheer, 11, "")             \
  X(fishnormalnn_493, PetRun::Kind::Cheer, 10, "")                      \
  X(Budgiechairbye_451, PetRun::Kind::Goodbye, 14, "")                  \
  X(cat2bye_829, PetRun::Kind::Goodbye, 14, "")                         \
  X(Mc_catchairbrown1go_804, PetRun::Kind::WalkAway, 5, "")             \
  X(parrot1Go_517, PetRun::Kind::WalkAway, 5, "")

#define CLINIC_DECLARE_PET_RUN(cls, kind, frame, backTo) \
  class cls : public PetRun {                            \
   public:                                               \
    cls() : PetRun(kind, frame, backTo) {}               \
  };
CLINIC_PET_RUNS(CLINIC_DECLARE_PET_RUN)
#undef CLINIC_DECLARE_PET_RUN

// Pieces of pet art with a script of their own: a twinkle that loops frames 1 to 20 and
// never takes the pointer, and a smudge that rests at frame 1.
class dfgzxdfgdfg_831 : public FloorClip {
 public:
  dfgzxdfgdfg_831();
};
class dirt_227 : public FloorClip {
 public:
  dirt_227();
};

void registerPetRunSymbols(rt::ClassRegistry& registry);
