// Every treatment of the tree in its place on the road: on the first day its pet comes with it,
// the pet sent up from the floor, the treatment's own untimed play-through, and the pet back on
// the floor cured, its heart paid and saved.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "road/RoadTest.hpp"
#include "support/BuiltTreatments.hpp"
#include "support/every_treatment_suite.hpp"

namespace support {
void PrintTo(const BuiltTreatment& treatment, std::ostream* os) { *os << treatment.className; }
}  // namespace support

namespace road {
namespace {

constexpr int kLastLevel = 31;

// "rabbittreatment2" -> the pet "rabbit" and its ailment's label "treatment2".
struct Patient {
  std::string pet;
  std::string treatment;
};
Patient patientOf(std::string_view key) {
  const auto at = key.rfind("treatment");
  if (at == std::string_view::npos) return {std::string(key), ""};
  return {std::string(key.substr(0, at)), std::string(key.substr(at))};
}

class TreatmentOnTheRoad : public RoadTest,
                           public testing::WithParamInterface<support::BuiltTreatment> {};

TEST_P(TreatmentOnTheRoad, ItsPetComesBackCuredAndPaid) {
  const auto& treatment = GetParam();
  ASSERT_FALSE(treatment.plainPlay.empty())
      << treatment.folder << " has no untimed play-through (tests/" << treatment.folder
      << "/play/*.script)";
  const auto [pet, ailment] = patientOf(treatment.key);
  toTheFloor();
  for (int level = 1; !waitsFor(pet, ailment); ++level) {
    ASSERT_LT(level, kLastLevel) << "no day brings the " << pet << " with " << ailment;
    skipTheDay();
  }
  const auto heartsBefore = savedNumber("gameHeart");
  sendUp(pet, "btn_Treatment");
  play(std::string(treatment.plainPlay));
  run("until step.patient" + pet + " label happy max 600\n");
  EXPECT_EQ(savedNumber("gameHeart"), heartsBefore + 1)
      << "paid and saved as the cured pet comes back";
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TreatmentOnTheRoad);
INSTANTIATE_FOR_EVERY_TREATMENT(EveryTreatment, TreatmentOnTheRoad);

}  // namespace
}  // namespace road
