// Yes on an exit popup open in the end delay leaves the cure as finished as Next on its
// report: the pet comes back cured and paid, one heart untimed, the hearts left on the bar
// against the clock. The treatment's own play-through (untimed, then against the clock) is
// played to its last star; the popup is then open as a Back button pressed in the last moment
// before leaves it (the back key where the treatment keeps it after the end).

#include "every_treatment/TreatmentTable.hpp"
#include "shell/PetResults.hpp"

namespace every_treatment {
namespace {

// The hearts the bar still shows, as the clock report counts them.
int heartsOnTheBar(const TreatmentStep& s) {
  auto bar = s.clip("gameBar");
  if (!bar) return 0;
  const char* hearts[] = {"bHeart1", "bHeart2", "bHeart3"};
  for (int i = 0; i < 3; ++i)
    if (auto h = bar->childAs<rt::Clip>(hearts[i]); h && h->currentFrame() == 1) return 3 - i;
  return 0;
}

TEST_P(TreatmentTable, YesInTheEndDelayComesBackCuredAndPaid) {
  for (const bool clock : {false, true}) {
    SCOPED_TRACE(clock ? "against the clock" : "untimed");
    open(clock);
    const std::string pet = step().settings.petKey;
    const bool lastStar =
        playThrough(clock, [this] { return scene() && scene()->endGame && !scene()->levelUp(); });
    ASSERT_TRUE(lastStar) << "the play-through ends with no end delay after its last star";
    driver->back();
    if (step().GameState_T != "exitPopup") step().openExitPopup();
    ASSERT_TRUE(waitFor([this] { return step().standsAtEnd("exitPopup"); }, 15))
        << "the exit popup did not open in the end delay (" << now() << ")";
    ASSERT_FALSE(step().levelUp()) << "the end delay is over before the popup's Yes answers";
    const int hearts = clock ? heartsOnTheBar(step()) : 1;
    driver->tap("step.exitPopup.btnYes");
    ASSERT_TRUE(backToTheHub()) << "Yes does not answer in the end delay";
    const bool* cured = pet_results::curedFlagOf(pet);
    EXPECT_TRUE(cured && *cured) << "the " << pet << " comes back uncured";
    EXPECT_EQ(pet_results::earnedHearts(), hearts)
        << (clock ? "paid the hearts left on the bar" : "the cure untimed pays one heart");
  }
}

}  // namespace
}  // namespace every_treatment
