#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/timer.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

std::vector<std::string>* journal = nullptr;

class Child : public Clip {
 public:
  Child() {
    frames(3);
    for (int f = 1; f <= 3; ++f)
      action(f, [this] {
        if (journal) journal->push_back("child action " + std::to_string(currentFrame()));
      });
  }
};

class Parent : public Clip {
 public:
  Parent() {
    frames(3);
    place<Child>("child");
    for (int f = 1; f <= 3; ++f)
      action(f, [this] {
        if (journal) journal->push_back("parent action " + std::to_string(currentFrame()));
      });
  }
};

class TickOrderTest : public StageTest {
 protected:
  std::vector<std::string> log;
  void SetUp() override { journal = &log; }
  void TearDown() override { journal = nullptr; }
};

TEST_F(TickOrderTest, EventsThenTimelinesThenEnterFrameThenActionsThenTimers) {
  auto p = stage->addChild(make<Parent>());
  p->look = Look::rect({0, 0, 50, 50}, 0);
  driver.wait();  // a new clip shows frame 1 for one tick
  log.clear();
  p->addEventListener(MouseEvent::MOUSE_DOWN, p.get(), "down", [&](Event&) {
    log.push_back("event at frame " + std::to_string(p->currentFrame()));
  });
  p->addEventListener(Event::ENTER_FRAME, p.get(), "ef", [&](Event&) {
    log.push_back("enterFrame at frame " + std::to_string(p->currentFrame()));
  });
  auto t = stage->timers().every(40, 1, [&] { log.push_back("timer"); });
  t->start();
  stage->pointerDown(10, 10);
  stage->tick();
  EXPECT_EQ(log, (std::vector<std::string>{"event at frame 1", "enterFrame at frame 2",
                                           "parent action 2", "child action 2", "timer"}));
}

TEST_F(TickOrderTest, EnterFrameReachesListenersInRegistrationOrderAcrossObjects) {
  auto a = stage->addChild(make<Clip>("a"));
  auto b = stage->addChild(make<Clip>("b"));
  std::vector<std::string> order;
  b->addEventListener(Event::ENTER_FRAME, b.get(), "x",
                      [&](Event& e) { order.push_back(e.target->name); });
  a->addEventListener(Event::ENTER_FRAME, a.get(), "x",
                      [&](Event& e) { order.push_back(e.target->name); });
  stage->addEventListener(Event::ENTER_FRAME, stage.get(), "x",
                          [&](Event&) { order.push_back("stage"); });
  auto off = make<Clip>("off");
  off->addEventListener(Event::ENTER_FRAME, off.get(), "x",
                        [&](Event&) { order.push_back("off"); });
  driver.wait();
  EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "stage"}));
}

TEST_F(TickOrderTest, ClipsMadeDuringATickShowFrameOneUntilTheNext) {
  auto p = stage->addChild(make<Clip>("holder"));
  std::shared_ptr<Clip> made;
  p->addEventListener(Event::ENTER_FRAME, p.get(), "make", [&](Event&) {
    if (made) return;
    made = p->addChild(make<Parent>());
  });
  driver.wait();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->currentFrame(), 1);
  driver.wait();
  EXPECT_EQ(made->currentFrame(), 2);
}

TEST_F(TickOrderTest, QueuedDuringDispatchWaitsForTheNextTick) {
  int ran = 0;
  stage->post([&] { stage->post([&] { ++ran; }); });
  driver.wait();
  EXPECT_EQ(ran, 0);
  driver.wait();
  EXPECT_EQ(ran, 1);
}

}  // namespace
