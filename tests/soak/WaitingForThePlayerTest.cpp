// The soak's look at a busy scene: a swipe arrow left visible at its rest frame shows the child
// nothing, so a scene busy with nothing running beside it is still a dead end; the same arrow
// showing its line or its hint waits for the child's trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/container.hpp"
#include "soak/WaitingForThePlayer.hpp"
#include "support/BuiltTreatments.hpp"
#include "support/every_treatment_suite.hpp"
#include "support/game_on_stage.hpp"
#include "treatments/framework/TreatmentModule.hpp"
#include "treatments/framework/TreatmentStep.hpp"

namespace support {
inline void PrintTo(const BuiltTreatment& treatment, std::ostream* os) {
  *os << treatment.className;
}
}  // namespace support

namespace soak {
namespace {

// Every arrow of the scene whose parents are shown, shown itself or not, outermost.
void everyArrow(const std::shared_ptr<rt::DisplayObject>& o,
                std::vector<std::shared_ptr<rt::DisplayObject>>& out) {
  if (namedAsArrow(o->name)) {
    out.push_back(o);
    return;
  }
  if (o->visible && o->isContainer())
    for (auto& c : static_cast<const rt::Container&>(*o).children()) everyArrow(c, out);
}

std::string arrowsShown(const TreatmentStep& s) {
  std::string names;
  for (const auto& a : shownArrows(s)) {
    auto* clip = dynamic_cast<const rt::Clip*>(a.get());
    names += " " + a->name + (clip ? " at frame " + std::to_string(clip->currentFrame()) : "") +
             (drawsSomething(*a) ? " (drawn)" : " (drawing nothing)");
  }
  return names;
}

class WaitingForThePlayer : public testing::TestWithParam<support::BuiltTreatment> {
 protected:
  void SetUp() override {
    static std::atomic<int> made{0};
    scratch = std::filesystem::temp_directory_path() /
              ("soak-waiting-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    auto game = testing_support::startGameOnStage(scratch / "store");
    stage = std::move(game.stage);
    shell = std::move(game.shell);
    driver = std::move(game.driver);
    openModule(*shell, std::string(GetParam().key), false);
    for (int t = 0; t < 200 && !curtainOpen(); ++t) driver->wait(1);
    ASSERT_TRUE(curtainOpen()) << GetParam().className << " did not open with its curtain open";
  }
  void TearDown() override {
    testing_support::closeGameOnStage(stage, shell, driver);
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  }
  TreatmentStep* scene() const {
    auto* m = shell ? dynamic_cast<TreatmentModule*>(shell->loadedObject.get()) : nullptr;
    return m ? m->step.get() : nullptr;
  }
  bool curtainOpen() const {
    auto* s = scene();
    auto curtain = s ? s->clip("curtain") : nullptr;
    return curtain && curtain->currentFrame() == s->settings.curtainOpeningFrame;
  }

  std::filesystem::path scratch;
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<SWCClass> shell;
  std::unique_ptr<rt::Driver> driver;
};

// At the start every arrow rests, visible or not: a busy scene would be looked at for a dead end.
// Each arrow brought to a frame that draws it waits for the child instead.
TEST_P(WaitingForThePlayer, OnlyAnArrowThatShowsSomethingWaits) {
  TreatmentStep& s = *scene();
  s.busy = true;
  EXPECT_FALSE(waitsForThePlayer(s)) << "arrows shown at the start:" << arrowsShown(s);

  std::vector<std::shared_ptr<rt::DisplayObject>> arrows;
  everyArrow(scene()->shared_from_this(), arrows);
  for (const auto& arrow : arrows) {
    const bool wasVisible = arrow->visible;
    arrow->visible = true;
    auto* clip = dynamic_cast<rt::Clip*>(arrow.get());
    const int rest = clip ? clip->currentFrame() : 1;
    for (int f = 1; clip && f <= clip->totalFrames() && !drawsSomething(*arrow); ++f)
      clip->gotoAndStop(f);
    if (drawsSomething(*arrow)) {
      EXPECT_TRUE(waitsForThePlayer(s)) << arrow->name << " shown drawing";
    }
    if (clip) clip->gotoAndStop(rest);
    arrow->visible = wasVisible;
  }
  s.busy = false;
}

INSTANTIATE_FOR_EVERY_TREATMENT(Treatments, WaitingForThePlayer);

}  // namespace
}  // namespace soak
