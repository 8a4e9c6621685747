// The pets' idle fright: only a pet waiting on its seat takes fright, with its species' voice,
// and only while Tolly is free.

#include <gtest/gtest.h>

#include "hub/tolly/TollyFloorTest.hpp"

namespace floor_testing {
namespace {

class PetFrightTest : public TollyFloorTest {
 protected:
  // The fright's count has run out; one tick of the fright follows.
  void frightDue() {
    // At 400 the next petReaction call acts, so no test has to run through the whole count.
    floor->tolly().petresponseTime = 400;
    floor->tolly().petReaction();
  }
};

// Three seats are taken but only one pet may be frightened: the dog has left and the rabbit is
// cured. Thirty rounds give a wrong choice of pet many chances to show.
TEST_F(PetFrightTest, APetThatHasLeftNeverTakesFright) {
  showTollyAtDesk();
  auto waiting = seat("patientycat", 2);
  auto gone = seat("patientdog", 3);
  auto cured = seat("patientrabbit", 5);
  leave(gone);
  cured->gotoAndStop("happy");
  for (int draw = 0; draw < 30; ++draw) {
    frightDue();
    EXPECT_EQ(gone->currentLabel(), "blank") << "draw " << draw;
    EXPECT_EQ(cured->currentLabel(), "happy") << "draw " << draw;
    EXPECT_EQ(waiting->currentLabel(), "treatment1afraid") << "draw " << draw;
    // Back to the plain label, so the next round has to bring on the fright anew instead of
    // finding the old one.
    waiting->gotoAndStop("treatment1");
  }
  EXPECT_EQ(floor->tolly().petresponseTime, 1) << "the count starts again";
}

TEST_F(PetFrightTest, EachPetCriesWithItsSpeciesVoice) {
  struct Case {
    const char* pet;
    const char* voice;  // none for the goldfish
  };
  for (const Case& c :
       {Case{"patientrabbit", "Bunny_dog_loby"}, Case{"patientdog", "Bunny_dog_loby"},
        Case{"patientbird", "Parrotandbirdlobby"}, Case{"patientparrot", "Parrotandbirdlobby"},
        Case{"patientturtle", "turtleloby"}, Case{"patientycat", "whitecatlobby"},
        Case{"patientwcat", "whitecatlobby"}, Case{"patientfish", nullptr}}) {
    showTollyAtDesk();
    auto pet = seat(c.pet, 1);
    // The fright label is the pet's current label with "afraid" added, so a pet at its second
    // treatment must show "treatment2afraid", not the first one's.
    pet->gotoAndStop("treatment2");
    // Drops whatever was recorded while the floor was set up; the counts below then cover the
    // fright alone.
    recorder().clear();
    frightDue();
    EXPECT_EQ(pet->currentLabel(), "treatment2afraid") << c.pet;
    if (c.voice)
      EXPECT_EQ(plays(c.voice), 1) << c.pet;
    else
      EXPECT_EQ(recorder().count(rt::SoundLogEntry::Kind::Play), 0) << c.pet << " makes no sound";
  }
}

TEST_F(PetFrightTest, NoFrightWhileTollyIsBusyOrNoPetWaits) {
  showTollyAtDesk();
  auto pet = seat("patientycat", 4);
  floor->busy = true;
  frightDue();
  EXPECT_EQ(pet->currentLabel(), "treatment1");
  EXPECT_EQ(floor->tolly().petresponseTime, 400) << "a busy Tolly counts nothing";
  floor->busy = false;
  // The same seat is now empty and Tolly is free, so this time it is the lack of a waiting pet
  // that prevents the fright.
  leave(pet);
  frightDue();
  EXPECT_EQ(pet->currentLabel(), "blank");
}

}  // namespace
}  // namespace floor_testing
