// A press held through the time-up earns nothing once the clock report shows: let go (after a
// last move) behind the report, it fills, marks, stars and writes nothing. Each press the
// treatment's clock play-through holds down for a while (a tool dragged or rubbed, a pump, a
// trace, a dragged part) is held so once, the clock run out under it.

#include <algorithm>
#include <iostream>
#include <map>

#include "every_treatment/StillClips.hpp"
#include "every_treatment/TreatmentTable.hpp"
#include "support/every_treatment_suite.hpp"

namespace every_treatment {
namespace {

constexpr int kHeld = 5;  // ticks a press is held before the clock runs out under it

struct Behind {
  SceneState scene;
  std::map<std::string, int> frames;
  int pad = 0;
};

class HeldThroughTimeUp : public TreatmentTable {
 protected:
  Behind behind() {
    Behind b;
    b.scene = now();
    b.scene.pose.clear();  // a pose may turn by itself
    b.scene.held.clear();  // a held tool goes away at the release
    stillClips(step(), "step", b.frames);
    b.frames.erase("step." + step().settings.patient);  // its pose, as above
    auto pad = step().clip("writingPad");
    b.pad = pad ? pad->currentFrame() : 0;
    return b;
  }

  // The clock's very next step runs it out.
  void clockOnItsLastStep() {
    TreatmentStep& s = step();
    if (auto bar = s.clip("gameBar"); bar && bar->hasLabel("end"))
      bar->gotoAndStop(bar->frameOf("end") - 1);
    s.tempTime = std::max(0, s.settings.barStepFrames - 1);
    s.tempTime1 = std::max(0, s.settings.clockSecondFrames - 1);
  }
};

TEST_P(HeldThroughTimeUp, ALetGoBehindTheClockReportEarnsNothing) {
  std::vector<std::string> covered;
  for (;;) {
    open(true);
    std::string press;  // what the finger holds: a twin, or the name it was pressed on
    int held = 0;
    const bool reached = playThrough(true, [&] {
      auto* s = scene();
      if (!s || !stage->buttonDown() || s->endGame || s->popupOpen()) {
        held = 0;
        return false;
      }
      if (held == 0) {
        auto target = stage->targetAt(stage->pointer());
        press = s->dragObject ? s->dragObject->name : target ? target->name : "";
      }
      ++held;
      return held >= kHeld && std::find(covered.begin(), covered.end(), press) == covered.end();
    });
    if (!reached || scriptFailed) break;
    covered.push_back(press);
    SCOPED_TRACE("holding " + press);
    clockOnItsLastStep();
    ASSERT_TRUE(waitFor([this] { return step().standsAtEnd("clockcompletePopup"); }, 200))
        << "the clock ran out with no report";
    const Behind before = behind();
    const rt::Point p = stage->pointer();
    driver->move({p.x + 6, p.y + 4});
    driver->release({p.x + 6, p.y + 4});
    driver->wait(20);
    const Behind after = behind();
    EXPECT_EQ(after.scene, before.scene) << "the release behind the report changed the scene";
    EXPECT_FALSE(after.pad == 2 && before.pad != 2) << "the pad wrote behind the report";
    EXPECT_EQ(movedClips(before.frames, after.frames), "") << "moved on behind the report";
    driver->tap("step.clockcompletePopup.btnNext");
    EXPECT_TRUE(backToTheHub()) << "Next does not answer";
  }
  std::cerr << GetParam().className << ": held through the time-up:";
  for (const auto& c : covered) std::cerr << " " << c;
  std::cerr << "\n";
  EXPECT_FALSE(covered.empty()) << "the clock play-through holds no press down";
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HeldThroughTimeUp);
INSTANTIATE_FOR_EVERY_TREATMENT(EveryTreatment, HeldThroughTimeUp);

}  // namespace
}  // namespace every_treatment
