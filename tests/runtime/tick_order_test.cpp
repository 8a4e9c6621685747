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
  void TearDown() override {
    journal = nullptr;
    StageTest::TearDown();
  }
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

// Between ticks that change nothing of the tree's shape, the tick moves the clips it found
// before without walking the tree again. Whatever decides which clips move, or in what order,
// must still be seen: here after two quiet ticks (so that a kept list is in use), each change
// is made and two more ticks run, and each clip's count of frames moved is checked.
struct ShapeChange {
  const char* name;
  std::function<void(Stage& stage, Clip& p, Clip& stopped, Clip& b, Clip& single)> change;
  std::vector<std::string> moved;  // frames moved in two ticks, in the order p, stopped, b, single
};

void PrintTo(const ShapeChange& c, std::ostream* out) { *out << c.name; }

std::shared_ptr<Clip> looping(const char* name, int frames) {
  auto c = make<Clip>();
  c->name = name;
  c->frames(frames);
  return c;
}

const std::vector<ShapeChange>& shapeChanges() {
  static const std::vector<ShapeChange> all = {
      {"NothingChanges",
       [](Stage&, Clip&, Clip&, Clip&, Clip&) {},
       {"p2", "stopped0", "b2", "single0"}},
      {"AStoppedClipPlays",
       [](Stage&, Clip&, Clip& stopped, Clip&, Clip&) { stopped.play(); },
       {"p2", "stopped2", "b2", "single0"}},
      {"AStoppedClipIsSentOnFromWhereItIs",
       [](Stage&, Clip&, Clip& stopped, Clip&, Clip&) {
         stopped.gotoAndPlay(stopped.currentFrame());
       },
       {"p2", "stopped2", "b2", "single0"}},
      {"AOneFrameClipGetsMoreFrames",
       [](Stage&, Clip&, Clip&, Clip&, Clip& single) { single.frames(4); },
       {"p2", "stopped0", "b2", "single2"}},
      {"AOneFrameClipIsGivenALabelFurtherOn",
       [](Stage&, Clip&, Clip&, Clip&, Clip& single) { single.label(4, "end"); },
       {"p2", "stopped0", "b2", "single2"}},
      {"APlayingClipStops",
       [](Stage&, Clip&, Clip&, Clip& b, Clip&) { b.stop(); },
       {"p2", "stopped0", "b0", "single0"}},
      {"APlayingClipLeaves",
       [](Stage&, Clip& p, Clip&, Clip& b, Clip&) { p.removeChild(&b); },
       {"p2", "stopped0", "b0", "single0"}},
      {"APlayingClipMovesIntoAStoppedOne",
       [](Stage&, Clip&, Clip& stopped, Clip& b, Clip&) { stopped.addChild(b.self()); },
       {"p2", "stopped0", "b2", "single0"}},
      {"AClipWithAPlayingChildJoins",
       [](Stage& stage, Clip&, Clip&, Clip& b, Clip&) {
         auto holder = make<Clip>();  // one frame: it never moves, its child does
         holder->addChild(b.self());
         stage.addChild(holder);
       },
       {"p2", "stopped0", "b2", "single0"}},
  };
  return all;
}

class ShapeChangeTest : public StageTest, public ::testing::WithParamInterface<ShapeChange> {};

TEST_P(ShapeChangeTest, TheTimelinesMoveWhatPlaysNow) {
  const ShapeChange& change = GetParam();
  auto p = stage->addChild(looping("p", 5));
  auto stopped = p->addChild(looping("stopped", 5));
  auto b = p->addChild(looping("b", 5));
  auto single = p->addChild(looping("single", 1));
  stopped->stop();
  for (int i = 0; i < 3; ++i) driver.wait();  // made, then two quiet ticks
  std::vector<Clip*> clips = {p.get(), stopped.get(), b.get(), single.get()};
  std::vector<int> at;
  for (Clip* c : clips) at.push_back(c->currentFrame());
  change.change(*stage, *p, *stopped, *b, *single);
  driver.wait();
  driver.wait();
  std::vector<std::string> moved;
  for (std::size_t i = 0; i < clips.size(); ++i)
    moved.push_back(clips[i]->name + std::to_string(clips[i]->currentFrame() - at[i]));
  EXPECT_EQ(moved, change.moved);
}

INSTANTIATE_TEST_SUITE_P(BetweenTicks, ShapeChangeTest, ::testing::ValuesIn(shapeChanges()),
                         [](const auto& info) { return std::string(info.param.name); });

// A clip that says when it is put on the stage.
class Announced : public Clip {
 public:
  explicit Announced(std::string n) { name = std::move(n); }

 protected:
  void onAddedToStage() override {
    if (journal) journal->push_back(name);
    Clip::onAddedToStage();
  }
};

// Clips move in display order, and a child placed on the frame a clip arrives at is made as
// it arrives: the order in which those children reach the stage follows the order of their
// clips, also when the clips change places between two ticks that change nothing else.
struct PlaceChange {
  const char* name;
  std::function<void(Stage& stage, Clip& a, Clip& b)> change;
};

void PrintTo(const PlaceChange& c, std::ostream* out) { *out << c.name; }

class PlaceChangeTest : public TickOrderTest, public ::testing::WithParamInterface<PlaceChange> {};

TEST_P(PlaceChangeTest, ClipsMoveInTheirNewOrder) {
  auto makeClip = [](const char* clip, const char* child) {
    auto c = make<Clip>();
    c->name = clip;
    c->frames(3);
    c->place(child,
             Factory([child] { return std::shared_ptr<DisplayObject>(make<Announced>(child)); }), 3,
             3);
    return c;
  };
  auto a = stage->addChild(makeClip("a", "a's child"));
  auto b = stage->addChild(makeClip("b", "b's child"));
  driver.wait();  // made: frame 1
  driver.wait();  // frame 2, nothing made
  GetParam().change(*stage, *a, *b);
  driver.wait();  // frame 3: each makes its child
  EXPECT_EQ(log, (std::vector<std::string>{"b's child", "a's child"}));
}

INSTANTIATE_TEST_SUITE_P(
    BetweenTicks, PlaceChangeTest,
    ::testing::Values(
        PlaceChange{"Swapped", [](Stage& s, Clip& a, Clip& b) { s.swapChildren(&a, &b); }},
        PlaceChange{"PutFirst", [](Stage& s, Clip&, Clip& b) { s.setChildIndex(&b, 0); }},
        PlaceChange{"AddedAgainAtTheEnd", [](Stage& s, Clip& a, Clip&) { s.addChild(a.self()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A playing child made as its clip arrives at a frame joins the clips that move, from the
// tick after the one that made it.
TEST_F(TickOrderTest, AChildMadeByATimelineMovesFromTheNextTick) {
  auto clip = make<Clip>();
  clip->frames(5);
  clip->place("child", Factory([] { return std::shared_ptr<DisplayObject>(looping("child", 5)); }),
              3);
  stage->addChild(clip);
  for (int i = 0; i < 3; ++i) driver.wait();  // frames 1 to 3: the child is made on frame 3
  auto child = clip->childAs<Clip>("child");
  ASSERT_TRUE(child);
  EXPECT_EQ(child->currentFrame(), 1);
  driver.wait();
  driver.wait();
  EXPECT_EQ(child->currentFrame(), 3);
}

}  // namespace
