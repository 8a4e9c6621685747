// The Back button answers over every close-up and panel: each one opened as a child opens it
// (the treatment's own play-through up to it), the Back button is the topmost object under its
// own centre, a press on it asks the exit question, and No, or the back key, brings the close-up
// back as it was: its state (not "menu", which would let the tools act under it), the scene's
// frame and every clip that stood still. Yes over it still leaves.

#include <functional>
#include <iostream>
#include <utility>

#include "every_treatment/TreatmentTable.hpp"
#include "support/every_treatment_suite.hpp"

namespace every_treatment {
namespace {

// The scene as a child sees it under a close-up: its state, and the frame of each clip of the
// scene that stands still (the close-up at its open frame among them). The popups' own clips,
// the hands, the pad (the idle prompt's) and the patient are left out: a pose that turns by
// itself (a laugh that ends) is no answer to a press.
struct CloseUpView {
  SceneState scene;
  std::vector<std::pair<std::string, int>> standing;
  bool operator==(const CloseUpView&) const = default;
  // This view with only the clips that stood still in `before` (one that has come to rest
  // since, a star burst, is no change).
  CloseUpView sameAs(const CloseUpView& before) const {
    CloseUpView v{scene, {}};
    for (const auto& [name, frame] : standing)
      for (const auto& was : before.standing)
        if (was.first == name) v.standing.emplace_back(name, frame);
    return v;
  }
};

std::ostream& operator<<(std::ostream& os, const CloseUpView& v) {
  os << v.scene << "; standing";
  for (const auto& [name, frame] : v.standing) os << " " << name << "@" << frame;
  return os;
}

class BackOverCloseUp : public TreatmentTable {
 protected:
  CloseUpView view() const {
    CloseUpView v{now(), {}};
    v.scene.pose.clear();
    for (const auto& kid : step().children()) {
      auto* c = dynamic_cast<rt::Clip*>(kid.get());
      if (!c || !c->visible || c->isPlaying()) continue;
      if (c->name == "exitPopup" || c->name == "hand" || c->name == "bighand" ||
          c->name == "writingPad" || c->name == step().settings.patient)
        continue;
      v.standing.emplace_back(c->name, c->currentFrame());
    }
    return v;
  }

  // The object a press at the Back button's centre reaches is the button or inside it.
  bool backOnTop() const {
    auto back = step().child(step().settings.backButton);
    if (!back) return false;
    auto target = stage->targetAt(driver->centerOf("step." + step().settings.backButton));
    for (const rt::DisplayObject* o = target.get(); o; o = o->parent())
      if (o == back.get()) return true;
    return false;
  }

  std::string topName() const {
    auto target = stage->targetAt(driver->centerOf("step." + step().settings.backButton));
    return target ? target->name : "nothing";
  }

  bool exitPopupClosed() {
    return waitFor([this] { return !step().standsAtEnd("exitPopup"); }, 10);
  }
};

TEST_P(BackOverCloseUp, BackButtonAsksOverEveryCloseUpAndNoBringsItBack) {
  open();
  const auto states = closeUpStates();
  std::string checked;
  for (const std::string& state : states) {
    SCOPED_TRACE("close-up state " + state);
    if (!playUntilOpen(state)) {
      ADD_FAILURE() << "no play-through opens " << state;
      continue;
    }
    step().responseTime = 0;
    const CloseUpView before = view();
    const std::string back = "step." + step().settings.backButton;
    if (step().endGame || step().toolCount >= step().settings.starTotal) {
      // A finale after the last star (DT2's music toy): the Back button went with it.
      EXPECT_FALSE(shown(back)) << "the Back button is shown after the last star";
      checked += " " + state + " (after the last star: hidden)";
      continue;
    }
    ASSERT_TRUE(shown(back)) << "the Back button is hidden over " << state;
    EXPECT_TRUE(backOnTop()) << "over " << state << " a press on the Back button reaches "
                             << topName();
    if (step().dragObject) {
      // A tool the close-up hangs on the finger: no button answers until it is let go.
      driver->tap(back);
      driver->wait(6);
      EXPECT_EQ(step().GameState_T, state) << "the Back button answers with a tool held";
      checked += " " + state + " (a tool on the finger)";
      continue;
    }

    const std::pair<const char*, std::function<void()>> closers[] = {
        {"No", [this] { driver->tap("step.exitPopup.btnNo"); }},
        {"the back key", [this] { driver->back(); }},
    };
    for (const auto& [closer, close] : closers) {
      SCOPED_TRACE(closer);
      ASSERT_TRUE(openExitPopup())
          << "the Back button asks nothing over " << state << " (" << now() << ")";
      EXPECT_EQ(step().GameState_T, "exitPopup");
      close();
      ASSERT_TRUE(exitPopupClosed()) << closer << " does not close the exit popup";
      driver->wait(2);
      step().responseTime = 0;
      EXPECT_EQ(view().sameAs(before), before)
          << closer << " does not bring back " << state << " as it was";
    }
    ASSERT_TRUE(openExitPopup()) << "the Back button asks nothing a third time";
    driver->tap("step.exitPopup.btnYes");
    EXPECT_TRUE(backToTheHub()) << "Yes over " << state << " does not leave (" << now() << ")";
    checked += " " + state;
  }
  std::cerr << GetParam().className << ": the Back button over" << checked << "\n";
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BackOverCloseUp);
INSTANTIATE_FOR_EVERY_TREATMENT(EveryTreatment, BackOverCloseUp);

}  // namespace
}  // namespace every_treatment
