/*
 * Checks the display tree: parent and child links, lookup by path, bounds under transforms, hit
 * tests, object lifetime and stage events. The tests build small trees on the fixture's stage and
 * read the results straight back. Lifetime depends on the fixture's driver as well, because a
 * removed object is let go only when a tick ends.
 */
#include <gtest/gtest.h>

#include "rt/clip.hpp"
#include "rt/text_field.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

std::shared_ptr<Clip> box(const char* name, Rect r) {
  auto c = make<Clip>(name);
  c->look = Look::rect(r, 0x888888);
  return c;
}

using DisplayTreeTest = StageTest;

TEST_F(DisplayTreeTest, AddChildMovesAndIndicesClamp) {
  auto a = stage->addChild(make<Clip>("a"));
  auto b = stage->addChild(make<Clip>("b"));
  auto k = a->addChild(make<Clip>("k"));
  // k already has a parent, so adding it to b moves it and leaves a empty.
  b->addChild(k);
  EXPECT_EQ(a->numChildren(), 0);
  EXPECT_EQ(k->parent(), b.get());
  // Index 99 is clamped to the top, giving a, b, c. Index -5 is later clamped to the bottom,
  // giving c, a, b, and adding a again turns that into c, b, a.
  auto c = stage->addChildAt(make<Clip>("c"), 99);
  EXPECT_EQ(stage->getChildIndex(c.get()), 2);
  stage->setChildIndex(c.get(), -5);
  EXPECT_EQ(stage->getChildIndex(c.get()), 0);
  stage->addChild(a);  // already a child: goes on top
  EXPECT_EQ(stage->getChildIndex(a.get()), 2);
  a->addChild(stage);  // no cycles
  EXPECT_EQ(stage->parent(), nullptr);
}

TEST_F(DisplayTreeTest, PathLookupAndOwnerChain) {
  auto bg = stage->addChild(make<Clip>("bg"));
  auto door = bg->addChild(make<Clip>("door"));
  auto knob = door->addChild(make<TextField>("knob"));
  EXPECT_EQ(stage->child("bg.door"), door);
  EXPECT_EQ(stage->child("bg.door.knob"), knob);
  EXPECT_EQ(stage->child("bg.window.knob"), nullptr);
  EXPECT_EQ(stage->child("bg.door.knob.more"), nullptr);
  // Joined at run time, so the lookup has to compare characters; comparing the address of a
  // literal would not find the door.
  std::string built = "do" + std::string("or");
  EXPECT_EQ(bg->child(built), door);
  // The count goes upwards: 1 is the parent, 2 the grandparent. An owner of another type gives
  // null, as does a count beyond the top of the tree.
  EXPECT_EQ(knob->ownerAs<Clip>(1), door.get());
  EXPECT_EQ(knob->ownerAs<Clip>(2), bg.get());
  EXPECT_EQ(knob->ownerAs<TextField>(1), nullptr);
  EXPECT_EQ(knob->ownerAs<Clip>(9), nullptr);
}

TEST_F(DisplayTreeTest, BoundsUnderScaleAndRotation) {
  auto p = stage->addChild(make<Clip>("p"));
  p->x = 100;
  p->y = 50;
  p->scaleX = 2;
  auto c = p->addChild(box("c", {0, 0, 10, 20}));
  c->x = 5;
  auto b = c->getBounds(nullptr);
  ASSERT_TRUE(b);
  // Only x is scaled: 100 + 5 * 2 = 110, and the width is 10 * 2 = 20. Against p itself, p's own
  // position and scale do not count.
  EXPECT_EQ(*b, (Rect{110, 50, 20, 20}));
  EXPECT_EQ(*c->getBounds(p.get()), (Rect{5, 0, 10, 20}));
  p->rotation = 90;  // clockwise: +x goes to +y
  // Before the turn the child spans x 10 to 30 and y 0 to 20 around p's origin. A quarter turn
  // sends (x, y) to (-y, x), so it spans -20 to 0 and 10 to 30, which p's position moves to 80 and
  // 60.
  auto r = *c->getBounds(nullptr);
  EXPECT_NEAR(r.x, 80, 1e-9);
  EXPECT_NEAR(r.y, 60, 1e-9);
  EXPECT_NEAR(r.width, 20, 1e-9);
  EXPECT_NEAR(r.height, 20, 1e-9);
  Point g = c->localToGlobal({0, 0});
  EXPECT_NEAR(g.x, 100, 1e-9);
  EXPECT_NEAR(g.y, 60, 1e-9);
  Point back = c->globalToLocal(g);
  EXPECT_NEAR(back.x, 0, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  EXPECT_NEAR(p->width(), 20, 1e-9);  // 10 wide scaled by 2, turned on its side
}

TEST_F(DisplayTreeTest, HitTests) {
  auto a = stage->addChild(box("a", {0, 0, 100, 100}));
  auto round = stage->addChild(make<Clip>("round"));
  round->look = Look::ellipse({0, 0, 100, 100}, 0xFF0000);
  round->x = 200;
  auto empty = stage->addChild(make<Clip>("empty"));
  EXPECT_TRUE(a->hitTestPoint(50, 50));
  EXPECT_FALSE(a->hitTestPoint(150, 50));
  EXPECT_TRUE(round->hitTestPoint(205, 5));         // inside the box
  // The third argument asks for the real shape. (5, 5) lies about 64 from the ellipse's centre at
  // (50, 50), beyond its radius of 50.
  EXPECT_FALSE(round->hitTestPoint(205, 5, true));  // outside the ellipse
  EXPECT_TRUE(round->hitTestPoint(250, 50, true));
  EXPECT_FALSE(empty->hitTestPoint(0, 0));
  EXPECT_FALSE(empty->hitTestObject(*a));
  a->visible = false;  // hidden objects keep their bounds
  EXPECT_TRUE(a->hitTestPoint(50, 50));
  EXPECT_FALSE(a->hitTestPoint(50, 50, true));
  auto b = stage->addChild(box("b", {90, 90, 20, 20}));
  EXPECT_TRUE(a->hitTestObject(*b));
  // The look starts at 90 inside b, so b now spans 140 to 160 while a ends at 100.
  b->x = 50;
  EXPECT_FALSE(a->hitTestObject(*b));
}

TEST_F(DisplayTreeTest, RemovedObjectsLiveUntilTheEndOfTheTick) {
  auto a = stage->addChild(make<Clip>("a"));
  std::weak_ptr<Clip> weak = a;
  stage->removeChild(a);
  // With the test's own reference gone, only the runtime can still be keeping the clip alive.
  a.reset();
  EXPECT_FALSE(weak.expired());
  driver.wait();
  EXPECT_TRUE(weak.expired());
}

// Counts the announcements it gets, and may add siblings when it arrives.
class Announced : public Clip {
 public:
  explicit Announced(int siblingsToAdd = 0) {
    addEventListener(Event::ADDED_TO_STAGE, this, "count", [this, siblingsToAdd](Event&) {
      ++added;
      // parent() is asked again before each addition, so the loop ends if the clip loses its
      // parent on the way.
      for (int i = 0; i < siblingsToAdd && parent(); ++i) parent()->addChild(make<Clip>("sibling"));
    });
    addEventListener(Event::REMOVED_FROM_STAGE, this, "count", [this](Event&) { ++removed; });
  }
  int added = 0;
  int removed = 0;
};

TEST_F(DisplayTreeTest, EachChildHearsOnceThatItArrivedAndLeft) {
  // A handler that adds siblings while its parent announces its children, and a clip whose
  // first frame is built only once it is on the stage.
  auto group = make<Clip>("group");
  // Forty siblings arrive while the group's children are still being announced. quiet must
  // nevertheless hear exactly once, neither skipped nor told twice; the group ends with 2 + 40 =
  // 42 children.
  auto busy = group->addChild(make<Announced>(40));
  auto quiet = group->addChild(make<Announced>());
  class Holder : public Clip {
   public:
    Holder() { place<Announced>("placed"); }
  };
  auto holder = std::make_shared<Holder>();  // not built yet
  stage->addChild(group);
  stage->addChild(holder);
  auto placed = holder->childAs<Announced>("placed");
  ASSERT_TRUE(placed);
  EXPECT_EQ(group->numChildren(), 42);
  for (const auto& o : {busy, quiet, placed}) EXPECT_EQ(o->added, 1);
  stage->removeChild(group);
  stage->removeChild(holder);
  for (const auto& o : {busy, quiet, placed}) EXPECT_EQ(o->removed, 1);
}

}  // namespace
