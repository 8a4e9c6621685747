// A tool tapped in its tray (picked and let go where it was) is put back exactly as it was:
// each tray tool that is dragged to use tapped once, and then the treatment's own untimed
// play-through ends as if none had been tapped, the pet back cured and paid.

#include "every_treatment/TreatmentTable.hpp"
#include "shell/PetResults.hpp"

namespace every_treatment {
namespace {

TEST_P(TreatmentTable, ToolsTappedOnceStillWork) {
  open();
  const std::string pet = step().settings.petKey;
  std::string tapped;
  for (const auto& icon : draggedTools()) {
    // One frame a tap: the play-through's first poses, which turn by themselves a few frames
    // in (the parrot's shaking), are still there when it starts.
    const rt::Point at = driver->centerOf(icon.path());
    stage->pointerMove(at.x, at.y);
    stage->pointerDown(at.x, at.y);
    driver->wait();
    stage->pointerUp(at.x, at.y);
    tapped += " " + icon.tool.icon;
  }
  driver->wait();
  ASSERT_EQ(now().held, "") << "a tool tapped stays on the finger";
  SCOPED_TRACE("after a tap on each of:" + tapped);
  playThrough(false);
  ASSERT_FALSE(HasFailure());
  ASSERT_TRUE(backToTheHub()) << "the play-through does not end at the hub";
  const bool* cured = pet_results::curedFlagOf(pet);
  EXPECT_TRUE(cured && *cured) << "the " << pet << " comes back uncured";
  EXPECT_EQ(pet_results::earnedHearts(), 1);
}

}  // namespace
}  // namespace every_treatment
