/*
 * Drives the stage with pointer and key input and checks who hears of it, in what order, and what
 * state is left behind. Input goes in through the fixture's driver or the stage's own calls; the
 * stage picks a target, and the event bubbles from there to its parents. Recorder writes down each
 * event with both the target and the listener, so comparing one list checks the target, the
 * bubbling and the order together. Swipes, button states, the back key and dragging are checked
 * through the values they leave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/simple_button.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

// Records what reaches it, with the target's name.
class Recorder : public Clip {
 public:
  // An entry such as "mouseDown:btnPlay@screen" means that btnPlay was pressed and screen heard of
  // it.
  std::vector<std::string> seen;
  explicit Recorder(std::string n, Rect r = {0, 0, 100, 100}) {
    name = std::move(n);
    look = Look::rect(r, 0x8888FF);
  }
  // The object is its own listener, and the pair of object and method identifies the registration:
  // listening twice adds nothing, and the same pair takes it away again.
  void listen(const char* type) { addEventListener(type, this, &Recorder::onEvent); }
  void onEvent(MouseEvent& e) { seen.push_back(e.type + ":" + e.target->name + "@" + name); }
};

using InputTest = StageTest;

TEST_F(InputTest, TargetIsTheDeepestVisibleObjectThatTakesThePointer) {
  auto screen = stage->addChild(make<Recorder>("screen", Rect{0, 0, 800, 480}));
  auto btn = screen->addChild(make<Recorder>("btnPlay", Rect{0, 0, 100, 50}));
  // Added after btnPlay, so it lies on top of it in the left 50 pixels; the icon at 60..80 stays
  // clear of it.
  auto cover = screen->addChild(make<Recorder>("cover", Rect{0, 0, 50, 50}));
  auto inside = btn->addChild(make<Recorder>("icon", Rect{60, 0, 20, 20}));

  struct Case {
    const char* what;
    std::function<void()> setup;
    Point p;
    const char* expected;
  };
  // The order matters, as each setup leaves its change for the cases after it. At (10, 10) cover
  // wins first; once it takes no mouse, btnPlay does; once btnPlay is hidden too, screen is left.
  // The point (65, 5) meets the icon until btnPlay stops passing events to its children.
  std::vector<Case> cases = {
      {"top object wins", [] {}, {10, 10}, "cover"},
      {"mouseEnabled off lets it through",
       [&] { cover->mouseEnabled = false; },
       {10, 10},
       "btnPlay"},
      {"invisible is never a target", [&] { btn->visible = false; }, {10, 10}, "screen"},
      {"deepest child", [&] { btn->visible = true; }, {65, 5}, "icon"},
      {"mouseChildren off: the container", [&] { btn->mouseChildren = false; }, {65, 5}, "btnPlay"},
      {"nothing: the stage", [] {}, {900, 900}, "stage"},
  };
  for (auto& c : cases) {
    c.setup();
    auto t = stage->targetAt(c.p);
    ASSERT_TRUE(t) << c.what;
    EXPECT_EQ(t->name, c.expected) << c.what;
  }
}

TEST_F(InputTest, EventsBubbleToTheStageAndClickNeedsPressAndReleaseOnOneObject) {
  auto screen = stage->addChild(make<Recorder>("screen", Rect{0, 0, 800, 480}));
  auto btn = screen->addChild(make<Recorder>("btnPlay", Rect{0, 0, 100, 50}));
  for (auto* r : {screen.get(), btn.get()})
    for (auto* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK}) r->listen(t);
  driver.tapAt({10, 10});
  EXPECT_EQ(screen->seen,
            (std::vector<std::string>{"mouseDown:btnPlay@screen", "mouseUp:btnPlay@screen",
                                      "click:btnPlay@screen"}));
  // The tap above also filled the button's own list, which must be empty for the next check.
  btn->seen.clear();
  driver.press({10, 10});
  // The release lands on screen, so the button hears neither the mouseUp nor a click.
  driver.release({300, 300});
  EXPECT_EQ(btn->seen, (std::vector<std::string>{"mouseDown:btnPlay@btnPlay"}));
}

TEST_F(InputTest, HandlersRunInRegistrationOrderOnceEachAndNotAfterRemoval) {
  auto a = stage->addChild(make<Recorder>("a"));
  std::vector<int> order;
  a->addEventListener(MouseEvent::MOUSE_DOWN, a.get(), "one", [&](Event&) { order.push_back(1); });
  a->addEventListener(MouseEvent::MOUSE_DOWN, a.get(), "two", [&](Event&) { order.push_back(2); });
  // Same type, owner and key as the first handler, so this one is ignored and the first stays: 99
  // never gets into the list.
  a->addEventListener(MouseEvent::MOUSE_DOWN, a.get(), "one", [&](Event&) { order.push_back(99); });
  a->listen(MouseEvent::MOUSE_DOWN);
  a->listen(MouseEvent::MOUSE_DOWN);
  driver.tapAt({5, 5});
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(a->seen.size(), 1u);
  a->removeEventListener(MouseEvent::MOUSE_DOWN, a.get(), &Recorder::onEvent);
  stage->removeChild(a);
  // The handlers "one" and "two" are still registered, so a list that stays at two entries shows
  // that the object is out of reach.
  driver.tapAt({5, 5});
  EXPECT_EQ(order.size(), 2u) << "a removed object gets no further events";
}

TEST_F(InputTest, ListenersAreHeldWeakly) {
  auto screen = stage->addChild(make<Recorder>("screen", Rect{0, 0, 800, 480}));
  int calls = 0;
  {
    // Lives until the end of the block, while screen, which holds the registration, lives on. The
    // press afterwards finds the owner gone and must skip the handler.
    auto owner = std::make_shared<Recorder>("gone");
    screen->addEventListener(MouseEvent::MOUSE_DOWN, owner.get(), "h", [&](Event&) { ++calls; });
  }
  driver.tapAt({5, 5});
  EXPECT_EQ(calls, 0);
}

TEST_F(InputTest, RemovingTheScreenFromItsOwnHandlerIsSafe) {
  auto screen = stage->addChild(make<Recorder>("screen", Rect{0, 0, 800, 480}));
  bool after = false;
  screen->addEventListener(MouseEvent::MOUSE_DOWN, screen.get(), "leave", [&](Event& e) {
    stage->removeChild(e.currentTarget);
    // The lambda holds screen by reference, so this drops the test's own pointer just after the
    // stage dropped its own. What keeps the object alive from here is the dispatch.
    screen.reset();
    after = e.currentTarget->name == "screen";  // still valid until the dispatch is over
  });
  driver.press({5, 5});
  EXPECT_TRUE(after);
  EXPECT_EQ(stage->numChildren(), 0);
}

TEST_F(InputTest, OverOutAndMovesWithoutAButton) {
  auto a = stage->addChild(make<Recorder>("a"));
  for (auto* t : {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::MOUSE_MOVE})
    a->listen(t);
  driver.move({5, 5});
  driver.move({6, 6});
  driver.move({500, 5});
  // The first move gives mouseOver and then mouseMove. The last one lands outside the square and
  // gives mouseOut alone, since that move no longer belongs to this object.
  EXPECT_EQ(a->seen, (std::vector<std::string>{"mouseOver:a@a", "mouseMove:a@a", "mouseMove:a@a",
                                               "mouseOut:a@a"}));
}

TEST_F(InputTest, SimpleButtonStatesFollowThePointer) {
  auto b =
      stage->addChild(std::make_shared<SimpleButton>("btn", Look::round({0, 0, 80, 30}, 0x00AA00)));
  driver.move({10, 10});
  EXPECT_EQ(b->state, SimpleButton::State::Over);
  stage->pointerDown(10, 10);
  driver.wait();
  EXPECT_EQ(b->state, SimpleButton::State::Down);
  driver.release({10, 10});
  // The pointer is still on the button after the release, so it goes back to Over; Up comes when
  // the pointer leaves.
  EXPECT_EQ(b->state, SimpleButton::State::Over);
  driver.move({300, 300});
  EXPECT_EQ(b->state, SimpleButton::State::Up);
}

TEST_F(InputTest, BackKeyLeavesUnlessPrevented) {
  std::vector<bool> backs;
  stage->application().addEventListener(KeyboardEvent::KEY_DOWN, stage.get(), "keys",
                                        [&](Event& e) {
                                          auto& k = static_cast<KeyboardEvent&>(e);
                                          backs.push_back(k.isBack());
                                          // ESCAPE alone is prevented. The key sent by
                                          // driver.back() also counts as back but is let through,
                                          // and that is what asks the application to exit.
                                          if (k.keyCode == Key::ESCAPE) k.preventDefault();
                                        });
  stage->keyDown(Key::ESCAPE);
  stage->keyDown('A');
  driver.wait();
  EXPECT_FALSE(stage->application().exitRequested());
  driver.back();
  EXPECT_TRUE(stage->application().exitRequested());
  EXPECT_EQ(backs, (std::vector<bool>{true, false, true}));
}

TEST_F(InputTest, SwipesFromQuickDragsAndArrowKeys) {
  // Takes -1 for a drag to the left and 1 for a drag to the right.
  std::vector<int> offsets;
  stage->addEventListener(SwipeEvent::SWIPE, stage.get(), "swipes", [&](Event& e) {
    offsets.push_back(static_cast<SwipeEvent&>(e).offsetX);
  });
  driver.press({400, 200});
  driver.move({300, 210});
  driver.release({250, 210});  // quick, to the left
  driver.press({100, 200});
  driver.release({300, 200});  // to the right
  driver.press({100, 200});
  driver.release({130, 200});  // too short
  // This drag goes 100 across but 200 down, so it does not count as sideways although it is long
  // enough.
  driver.press({100, 100});
  driver.release({200, 300});  // too steep
  // The same path as the second drag, which did count; the wait in between is the one difference.
  driver.press({100, 200});
  driver.wait(40);
  driver.release({300, 200});  // too slow
  // The keys run opposite to the drags: RIGHT gives -1, like a drag to the left, and LEFT gives 1.
  stage->keyDown(Key::RIGHT);
  stage->keyDown(Key::LEFT);
  driver.wait();
  EXPECT_EQ(offsets, (std::vector<int>{-1, 1, -1, 1}));
}

TEST_F(InputTest, DragLocksTheRegistrationPointToThePointerWhateverTheButton) {
  auto parent = stage->addChild(make<Clip>("parent"));
  parent->x = 100;
  parent->scaleX = 2;
  auto tool = parent->addChild(make<Recorder>("tool", Rect{-10, -10, 20, 20}));
  driver.move({300, 200});
  // The tool jumps to the pointer at once, without waiting for a move. Stage x 300 becomes (300 -
  // 100) / 2 = 100 in the parent, and y stays 200; the next move gives (320 - 100) / 2 = 110.
  tool->startDrag();
  EXPECT_DOUBLE_EQ(tool->x, 100);
  EXPECT_DOUBLE_EQ(tool->y, 200);
  driver.move({320, 100});  // no button down
  EXPECT_DOUBLE_EQ(tool->x, 110);
  EXPECT_DOUBLE_EQ(tool->y, 100);
  tool->stopDrag();
  // Were it still following, x would now be (500 - 100) / 2 = 200.
  driver.move({500, 100});
  EXPECT_DOUBLE_EQ(tool->x, 110);
}

}  // namespace
