/*
 * Checks that a clip class registered under a name can be created from it, either through the
 * stage's registry or by a holder placing a child, and that unknown names give null.
 */
#include "rt/class_registry.hpp"

#include <gtest/gtest.h>

#include "rt/clip.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

class First : public Clip {
 public:
  First() { place("fromFirst", Look::rect({0, 0, 5, 5}, 0)); }
};
class Second : public Clip {};

using ClassRegistryTest = StageTest;

TEST_F(ClassRegistryTest, FirstRegistrationOfANameServes) {
  ClassRegistry& r = stage->classes();
  EXPECT_TRUE(r.add<First>("Curtain"));
  // A duplicate name is refused and First stays registered, which the cast of the created object
  // then proves.
  EXPECT_FALSE(r.add<Second>("Curtain"));
  auto made = r.create("Curtain");
  ASSERT_TRUE(as<First>(made));
  EXPECT_TRUE(as<First>(made)->child("fromFirst")) << "made with its first frame built";
  EXPECT_EQ(r.create("Nobody"), nullptr);
}

TEST_F(ClassRegistryTest, PlacedChildrenByClassName) {
  stage->classes().add<First>("First");
  auto holder = make<Clip>("holder");
  holder->placeClass("known", "First");
  holder->placeClass("unknown", "Missing");
  EXPECT_TRUE(as<First>(holder->child("known")));
  EXPECT_EQ(holder->child("unknown"), nullptr);
}

}  // namespace
