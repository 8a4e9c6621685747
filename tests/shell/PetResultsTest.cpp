// What a treatment leaves the hub: each pet's own cured flag, and the payment that clears it.
#include <gtest/gtest.h>

#include "shell/PetResults.hpp"
#include "shell/SWCClass.hpp"

namespace {

// Every key in PET_KEYS needs a flag here, since the pointer is followed unchecked.
int curedCount() {
  int n = 0;
  for (auto pet : PET_KEYS) n += *pet_results::curedFlagOf(pet) ? 1 : 0;
  return n;
}

class PetResults : public testing::Test {
 protected:
  // The results are static and outlive the fixture, so each test hands a reset run state to the
  // next.
  ~PetResults() override { SWCClass::resetRunState(); }
};

TEST_F(PetResults, EachPetsCureSetsItsOwnFlagAndPayingForItClearsOnlyThatAndTheHearts) {
  for (auto pet : PET_KEYS) {
    SCOPED_TRACE(std::string(pet));
    // The other pet's flag is still set when a round ends and would upset the next count.
    pet_results::clearCuredFlags();
    *pet_results::curedFlagOf("dog" == pet ? "ycat" : "dog") = true;  // another pet cured
    *pet_results::curedFlagOf(pet) = true;
    pet_results::earnHearts(3);
    // A flag shared with a third pet would give 3 here. One shared by these two would pass, then
    // show as 0 after the payment.
    EXPECT_EQ(curedCount(), 2) << "no two pets share a flag";
    pet_results::paidFor(pet);
    EXPECT_FALSE(*pet_results::curedFlagOf(pet));
    EXPECT_EQ(curedCount(), 1) << "the other pet stays cured until it is paid for";
    EXPECT_EQ(pet_results::earnedHearts(), 0);
  }
}

TEST_F(PetResults, AKeyThatIsNoPetHasNoFlagAndPayingForItClearsOnlyTheHearts) {
  *pet_results::curedFlagOf("ycat") = true;
  pet_results::earnHearts(1);
  // Near misses of a real key: the lookup takes neither another case nor a longer name.
  for (const char* key : {"", "cat", "YCat", "ycattreatment1"})
    EXPECT_EQ(pet_results::curedFlagOf(key), nullptr) << key;
  pet_results::paidFor("cat");
  EXPECT_TRUE(SWCClass::ycathappy);
  EXPECT_EQ(pet_results::earnedHearts(), 0);
}

}  // namespace
