// When the clock runs out, play is over: over the clock report the Back button is hidden, as
// are an open close-up's close button and every glow, and only the report's Next and Replay
// answer a press. Played at the start and once with each close-up or panel open that the
// treatment's clock play-through opens (its state held for a moment), the clock then run out
// from there. The patient's pose is left out of what must stay:
// a pose that turns by itself (an opening sneeze that ends) is no answer to a press.

#include <algorithm>
#include <iostream>
#include <set>

#include "every_treatment/TreatmentTable.hpp"
#include "support/every_treatment_suite.hpp"

namespace every_treatment {
namespace {

constexpr int kOverlayHeld = 15;  // ticks a close-up's state holds before the clock runs out

// What must stay behind the report: the scene's state without the patient's pose.
SceneState behind(SceneState s) {
  s.pose.clear();
  return s;
}

bool insideReport(const rt::DisplayObject* o) {
  for (; o; o = o->parent())
    if (o->name == "clockcompletePopup") return true;
  return false;
}

void centresOf(const rt::DisplayObject& o, std::vector<rt::Point>& out) {
  if (!o.visible) return;
  if (auto b = o.getBounds(nullptr)) out.push_back(b->center());
  if (o.isContainer())
    for (const auto& c : static_cast<const rt::Container&>(o).children()) centresOf(*c, out);
}

bool shownUp(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = &o; p; p = p->parent())
    if (!p->visible) return false;
  return true;
}

// A treatment's own button (a close-up's close button) or a glowing cue, shown: after the end
// neither answers any more.
void deadButOnShow(const TreatmentStep& s, const rt::DisplayObject& o,
                   std::vector<std::string>& out) {
  if (!shownUp(o)) return;
  const bool button = std::any_of(s.buttons.begin(), s.buttons.end(),
                                  [&o](const NameAction& row) { return row.name == o.name; });
  if (button) out.push_back(o.name);
  if (!o.filters.empty()) out.push_back(o.name + " (glowing)");
  if (o.isContainer())
    for (const auto& c : static_cast<const rt::Container&>(o).children()) deadButOnShow(s, *c, out);
}

class TimeUp : public TreatmentTable {
 protected:
  // The bar put one step short of its end: the clock's next step runs it out.
  bool runTheClockOut() {
    auto bar = step().clip("gameBar");
    if (!bar || !bar->hasLabel("end")) return false;
    const int end = bar->frameOf("end");
    if (bar->currentFrame() < end - 1) bar->gotoAndStop(end - 1);
    return waitFor([this] { return step().standsAtEnd("clockcompletePopup"); }, 400);
  }

  // Everything shown beside the report's buttons tapped once: nothing answers.
  void nothingButTheReportAnswers(const std::string& where) {
    EXPECT_FALSE(shown("step." + step().settings.backButton))
        << where << ": the Back button is shown over the clock report";
    std::vector<std::string> beside;
    deadButOnShow(step(), step(), beside);
    EXPECT_TRUE(beside.empty()) << where << ": shown beside the clock report, though it can no "
                                << "longer answer: " << testing::PrintToString(beside);
    std::vector<rt::Point> centres;
    centresOf(step(), centres);
    std::set<const rt::DisplayObject*> tapped;
    const SceneState before = behind(now());
    for (const rt::Point p : centres) {
      if (p.x < 0 || p.y < 0 || p.x >= rt::Stage::WIDTH || p.y >= rt::Stage::HEIGHT) continue;
      auto target = stage->targetAt(p);
      if (!target || insideReport(target.get()) || !tapped.insert(target.get()).second) continue;
      driver->tapAt(p);
      if (behind(now()) != before || !step().standsAtEnd("clockcompletePopup")) {
        ADD_FAILURE() << where << ": a tap on " << target->name
                      << " answers over the clock report (" << now() << "; before: " << before
                      << ")";
        return;
      }
    }
    driver->wait(10);
    EXPECT_EQ(behind(now()), before) << where << ": the scene changed behind the clock report";
  }
};

TEST_P(TimeUp, OverTheClockReportOnlyNextAndReplayAnswer) {
  open(true);
  settle();
  ASSERT_TRUE(runTheClockOut()) << "the clock ran out with no report";
  nothingButTheReportAnswers("at the start");
  const TreatmentStep* first = scene();
  driver->tap("step.clockcompletePopup.btnReplay");
  EXPECT_TRUE(waitFor([&] { return scene() && scene() != first; }, 60)) << "Replay does not answer";

  std::vector<std::string> covered;
  const auto overlays = overlayStates();
  for (;;) {
    open(true);
    std::string last;
    int held = 0;
    const bool reached = playThrough(true, [&] {
      auto* s = scene();
      if (!s) return false;
      const std::string& state = s->GameState_T;
      const bool wanted = std::find(overlays.begin(), overlays.end(), state) != overlays.end() &&
                          std::find(covered.begin(), covered.end(), state) == covered.end();
      held = wanted && state == last ? held + 1 : 0;
      last = state;
      return held >= kOverlayHeld;
    });
    if (!reached || scriptFailed) break;
    covered.push_back(last);
    SCOPED_TRACE("in " + last);
    ASSERT_TRUE(runTheClockOut()) << "in " << last << ": the clock ran out with no report";
    // Whatever the finger held when the clock ran out, it is lifted where it is.
    driver->release(stage->pointer());
    nothingButTheReportAnswers("in " + last);
    driver->tap("step.clockcompletePopup.btnNext");
    EXPECT_TRUE(backToTheHub()) << "in " << last << ": Next does not answer";
  }
  std::cerr << GetParam().className << ": the clock ran out at the start";
  for (const auto& c : covered) std::cerr << ", in " << c;
  std::cerr << "\n";
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TimeUp);
INSTANTIATE_FOR_EVERY_TREATMENT(EveryTreatment, TimeUp);

}  // namespace
}  // namespace every_treatment
