#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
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

// What is due (a clip's first frame action, content not built yet) deep inside clips that
// have nothing due is still reached in the same tick, and once the tick is over nothing on the
// stage is left waiting.
TEST_F(TickOrderTest, FrameActionsReachWhatIsDueDeepInsideAQuietTree) {
  struct Case {
    const char* what;
    std::function<void(Clip& inner, Container& aside)> change;
  };
  const Case cases[] = {
      {"a new clip added there", [](Clip& inner, Container&) { inner.addChild(make<Child>()); }},
      {"a child placed there", [](Clip& inner, Container&) { inner.place<Child>("late"); }},
      {"a new clip moved there from off the stage",
       [](Clip& inner, Container& aside) { inner.addChild(aside.getChildAt(0)); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto outer = stage->addChild(make<Clip>("outer"));
    auto middle = outer->addChild(make<Clip>("middle"));
    auto inner = middle->addChild(make<Clip>("inner"));
    auto aside = std::make_shared<Container>("aside");
    aside->addChild(make<Child>());
    driver.wait();
    ASSERT_FALSE(stage->hasDueInside());
    log.clear();
    bool done = false;
    outer->addEventListener(Event::ENTER_FRAME, outer.get(), "change", [&](Event&) {
      if (std::exchange(done, true)) return;
      k.change(*inner, *aside);
    });
    driver.wait();
    EXPECT_EQ(log, (std::vector<std::string>{"child action 1"}));
    EXPECT_FALSE(stage->hasDueInside());
    stage->removeChild(outer);
  }
}

TEST_F(TickOrderTest, QueuedDuringDispatchWaitsForTheNextTick) {
  int ran = 0;
  stage->post([&] { stage->post([&] { ++ran; }); });
  driver.wait();
  EXPECT_EQ(ran, 0);
  driver.wait();
  EXPECT_EQ(ran, 1);
}

// A two-frame clip that logs each frame action it runs, then does what it was given to do.
class Logged : public Clip {
 public:
  explicit Logged(std::string n) {
    name = std::move(n);
    frames(2);
    for (int f = 1; f <= 2; ++f)
      action(f, [this] {
        if (journal) journal->push_back(name + std::to_string(currentFrame()));
        if (then) {
          auto once = std::move(then);
          then = nullptr;
          once();
        }
      });
  }
  std::function<void()> then;
};

// Frame actions change the tree while the tick walks it. The walk takes a parent's children
// as they are once the parent's own action has run; of those, a child that has left the
// parent (or the stage) meanwhile is passed over, and one that was added elsewhere waits for
// the next tick, unless its new parent has not been reached yet.
struct TreeChange {
  const char* name;
  bool inParent;  // done by the parent's action, else by its first child's
  std::function<void(Stage& stage, Clip& p, Clip& a, Clip& b, Clip& c)> change;
  std::vector<std::string> ran;
};

void PrintTo(const TreeChange& c, std::ostream* out) { *out << c.name; }

std::shared_ptr<Clip> logged(const char* name) { return make<Logged>(name); }

const std::vector<TreeChange>& treeChanges() {
  static const std::vector<TreeChange> all = {
      {"NothingChanges",
       false,
       [](Stage&, Clip&, Clip&, Clip&, Clip&) {},
       {"p2", "a2", "b2", "c2"}},
      {"TheParentAddsAChild",
       true,
       [](Stage&, Clip& p, Clip&, Clip&, Clip&) { p.addChild(logged("d")); },
       {"p2", "a2", "b2", "c2", "d1"}},
      {"AChildAddsASiblingThatWaits",
       false,
       [](Stage&, Clip& p, Clip&, Clip&, Clip&) { p.addChild(logged("d")); },
       {"p2", "a2", "b2", "c2"}},
      {"AChildAddsAChildOfItsOwn",
       false,
       [](Stage&, Clip&, Clip& a, Clip&, Clip&) { a.addChild(logged("d")); },
       {"p2", "a2", "d1", "b2", "c2"}},
      {"ALaterSiblingIsRemoved",
       false,
       [](Stage&, Clip& p, Clip&, Clip&, Clip& c) { p.removeChild(&c); },
       {"p2", "a2", "b2"}},
      {"ALaterSiblingMovesUnderTheChild",
       false,
       [](Stage&, Clip&, Clip& a, Clip& b, Clip&) { a.addChild(b.self()); },
       {"p2", "a2", "b2", "c2"}},
      {"TheLastSiblingIsPutFirst",
       false,
       [](Stage&, Clip& p, Clip&, Clip&, Clip& c) { p.setChildIndex(&c, 0); },
       {"p2", "a2", "b2", "c2"}},
      {"EveryChildIsRemoved",
       false,
       [](Stage&, Clip& p, Clip&, Clip&, Clip&) { p.removeChildren(); },
       {"p2", "a2"}},
      {"TheParentLeavesTheStage",
       false,
       [](Stage& stage, Clip& p, Clip&, Clip&, Clip&) { stage.removeChild(&p); },
       {"p2", "a2"}},
  };
  return all;
}

class TreeChangeTest : public StageTest, public ::testing::WithParamInterface<TreeChange> {
 protected:
  std::vector<std::string> log;
  void SetUp() override { journal = &log; }
  void TearDown() override {
    journal = nullptr;
    StageTest::TearDown();
  }
};

TEST_P(TreeChangeTest, TheWalkRunsWhatIsStillThere) {
  const TreeChange& change = GetParam();
  // Only the tree holds the clips, so that what leaves it lives on the stage's word alone.
  std::weak_ptr<Clip> p, a, b, c;
  {
    auto parent = stage->addChild(logged("p"));
    auto first = parent->addChild(logged("a"));
    auto second = parent->addChild(logged("b"));
    auto third = parent->addChild(logged("c"));
    p = parent;
    a = first;
    b = second;
    c = third;
  }
  driver.wait();  // every clip acts on its first frame
  log.clear();
  auto& doer = static_cast<Logged&>(*(change.inParent ? p : a).lock());
  doer.then = [&] { change.change(*stage, *p.lock(), *a.lock(), *b.lock(), *c.lock()); };
  driver.wait();
  EXPECT_EQ(log, change.ran);
}

INSTANTIATE_TEST_SUITE_P(FrameActions, TreeChangeTest, ::testing::ValuesIn(treeChanges()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
