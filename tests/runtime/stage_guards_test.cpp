// What the runtime promises so that faults do not pass unseen: a recorded error fails the test,
// a removed object hears nothing, and the current stage is never a destroyed one.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "rt/clip.hpp"
#include "rt/stage.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

using StageGuards = StageTest;

TEST_F(StageGuards, AnUnknownLabelInAFrameActionFailsTheTest) {
  auto c = make<Clip>("lost");
  c->frames(2);
  c->action(2, [raw = c.get()] { raw->gotoAndStop("nowhere"); });
  stage->addChild(c);
  c->play();
  driver.wait(2);
  EXPECT_NONFATAL_FAILURE(testing_support::expectNoStageErrors(*stage), "nowhere");
  EXPECT_TRUE(stage->errors().empty()) << "listed once, then cleared";
}

// A screen that counts what reaches it through listeners on the stage and the application.
class CountingScreen : public Clip {
 public:
  int frames = 0, keys = 0, activations = 0, childFrames = 0;
  void listen(Stage& s) {
    s.addEventListener(Event::ENTER_FRAME, this, &CountingScreen::onFrame);
    s.addEventListener(KeyboardEvent::KEY_DOWN, this, &CountingScreen::onKey);
    s.application().addEventListener(Event::ACTIVATE, this, &CountingScreen::onActivate);
  }
  void onFrame(Event&) { ++frames; }
  void onKey(KeyboardEvent&) { ++keys; }
  void onActivate(Event&) { ++activations; }
};

class CountingPart : public Clip {
 public:
  int frames = 0;
  void onFrame(Event&) { ++frames; }
};

struct Holder {
  std::shared_ptr<CountingScreen> screen;  // kept after its removal, as a module keeps its screens
  std::shared_ptr<CountingPart> part;
};

TEST_F(StageGuards, AScreenKeptInAMemberAfterItsRemovalHearsNothing) {
  Holder held;
  held.screen = make<CountingScreen>();
  held.part = make<CountingPart>();
  held.screen->addChild(held.part);
  stage->addChild(held.screen);
  held.screen->listen(*stage);
  stage->addEventListener(Event::ENTER_FRAME, held.part.get(), &CountingPart::onFrame);
  stage->keyDown(Key::BACK);
  stage->activate();
  driver.wait(1);
  ASSERT_EQ(held.screen->frames, 1);
  ASSERT_EQ(held.screen->keys, 1);
  ASSERT_EQ(held.screen->activations, 1);
  ASSERT_EQ(held.part->frames, 1);

  stage->removeChild(held.screen);
  stage->keyDown(Key::BACK);
  stage->activate();
  driver.wait(3);
  EXPECT_EQ(held.screen->frames, 1) << "no per-frame event";
  EXPECT_EQ(held.screen->keys, 1) << "no key";
  EXPECT_EQ(held.screen->activations, 1) << "no activation";
  EXPECT_EQ(held.part->frames, 1) << "nor anything inside it";

  stage->addChild(held.screen);  // shown again, it hears again
  driver.wait(1);
  EXPECT_EQ(held.screen->frames, 2);
  EXPECT_EQ(held.part->frames, 2);
}

TEST_F(StageGuards, AnObjectNeverShownHearsWhatItRegisteredFor) {
  auto waiting = make<CountingScreen>();  // started before it has a parent
  stage->application().addEventListener(Event::ACTIVATE, waiting.get(),
                                        &CountingScreen::onActivate);
  stage->activate();
  driver.wait(1);
  EXPECT_EQ(waiting->activations, 1);
}

TEST(StageCurrent, NeverADestroyedStageWhateverTheOrder) {
  Stage* before = Stage::current();
  {
    auto a = std::make_unique<Stage>();
    auto b = std::make_unique<Stage>();
    EXPECT_EQ(Stage::current(), b.get());
    a.reset();  // the older one goes first
    EXPECT_EQ(Stage::current(), b.get());
    auto c = std::make_unique<Stage>();
    c->tick();
    c.reset();
    EXPECT_EQ(Stage::current(), b.get()) << "the newest left";
  }
  EXPECT_EQ(Stage::current(), before);
}

TEST(StageCurrent, ARemovedChildIsReleasedIntoItsOwnStage) {
  auto own = std::make_unique<Stage>();
  auto child = own->addChild(make<Clip>("child"));
  std::weak_ptr<Clip> alive = child;
  auto other = std::make_unique<Stage>();  // now the current stage
  own->removeChild(child.get());
  child.reset();
  other.reset();
  EXPECT_FALSE(alive.expired()) << "kept by the stage it was on, until that one frees it";
  own->collect();
  EXPECT_TRUE(alive.expired());
}

}  // namespace
