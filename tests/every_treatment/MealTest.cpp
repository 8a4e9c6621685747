// While the patient eats, the scene is busy and no tool acts, whatever star another step earns
// meanwhile (a bandage flown into the bin as the turtle eats its capsule; the treatments
// whose every star ends busy by design meet no such star here): a tool dropped on the
// patient during the meal does nothing, and once the meal has ended the scene is free and the
// tools are picked again. Each meal of the untimed play-through (the patient in a pose of eating
// while the scene is busy) is met once.

#include <algorithm>
#include <iostream>

#include "every_treatment/StillClips.hpp"
#include "every_treatment/TreatmentTable.hpp"
#include "support/every_treatment_suite.hpp"

namespace every_treatment {
namespace {

constexpr int kMealAtMost = 400;  // ticks a meal may last

// The treatments whose design has every star end busy, whatever step it ends.
bool starsEndBusy(const support::BuiltTreatment& t) {
  const std::string code(t.className);
  for (const char* c : {"YCT1", "YCT2", "RT2", "TT1"})
    if (code == c) return true;
  return false;
}

bool eating(const TreatmentStep& s) {
  const std::string pose = s.patientPose();
  const auto& steps = s.settings.stepPoses;
  return s.busy &&
         (pose.rfind("eat", 0) == 0 || std::find(steps.begin(), steps.end(), pose) != steps.end());
}

struct Still {
  SceneState scene;
  std::map<std::string, int> clips;
};

class Meal : public TreatmentTable {
 protected:
  Still still() {
    Still s{now(), {}};
    s.scene.pose.clear();  // the meal's pose plays on
    stillClips(step(), "step", s.clips);
    // The hint and cursor hands and the twins themselves follow a pick and a put-back: they are
    // no work on the patient.
    std::vector<std::string> followers = {"step.hand", "step.bighand"};
    for (const TreatmentTool& t : step().tools)
      followers.push_back("step." + (t.twin.empty() ? "D" + t.name : t.twin));
    for (const TrayIcon& t : trayTools(false)) followers.push_back("step.D" + t.tool.icon);
    std::erase_if(s.clips, [&](const auto& c) {
      return std::any_of(followers.begin(), followers.end(), [&](const std::string& f) {
        return c.first == f || c.first.rfind(f + ".", 0) == 0;
      });
    });
    return s;
  }

  // The tools a press picks up: those still to use, or with `done` those used already too.
  std::vector<TrayIcon> readyTools(bool done = false) const {
    std::vector<TrayIcon> ready;
    for (auto& t : draggedTools())
      if (step().markShows(t.tool.mark, "blank") ||
          (done && step().markShows(t.tool.mark, "check")))
        ready.push_back(std::move(t));
    return ready;
  }
};

TEST_P(Meal, AToolDroppedDuringAMealWaitsForItsEnd) {
  std::vector<int> meals;  // the stars earned as each meal began
  for (;;) {
    open(false);
    const bool reached = playThrough(false, [&] {
      auto* s = scene();
      return s && eating(*s) && !s->endGame && !s->dragObject && !stage->buttonDown() &&
             std::find(meals.begin(), meals.end(), s->toolCount) == meals.end();
    });
    if (!reached || scriptFailed) break;
    TreatmentStep& s = step();
    meals.push_back(s.toolCount);
    const std::string meal = s.patientPose();
    SCOPED_TRACE("in the meal " + meal);
    // Another step's star lands as the patient eats; the count stays the play's own, so that
    // the meal's own star is still to come.
    if (!starsEndBusy(GetParam())) {
      --s.toolCount;
      s.playStarAnim();
    }
    EXPECT_TRUE(s.busy) << "a star ended the meal's busy";
    for (const TrayIcon& tool : readyTools(true)) {
      if (!eating(s)) break;
      const Still before = still();
      dragTo(tool.path(), patientCentre());
      driver->wait(2);
      if (!eating(s)) break;  // the meal ended meanwhile: what changed may be its end
      const Still after = still();
      EXPECT_EQ(after.scene, before.scene) << tool.tool.icon << " acts during the meal";
      EXPECT_EQ(movedClips(before.clips, after.clips), "")
          << tool.tool.icon << " acts during the meal";
    }
    ASSERT_TRUE(waitFor([&] { return !eating(step()); }, kMealAtMost)) << "the meal never ends";
    if (step().endGame) continue;
    EXPECT_FALSE(step().busy) << "the meal's end leaves the scene busy";
    const auto ready = readyTools();
    if (ready.empty()) continue;
    driver->press(driver->centerOf(ready.front().path()));
    EXPECT_TRUE(step().dragObject) << ready.front().tool.icon << " is not picked after the meal";
    driver->release(driver->centerOf(ready.front().path()));
  }
  std::cerr << GetParam().className << ": meals met at stars";
  for (int m : meals) std::cerr << " " << m;
  std::cerr << "\n";
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Meal);
INSTANTIATE_FOR_EVERY_TREATMENT(EveryTreatment, Meal);

}  // namespace
}  // namespace every_treatment
