/*
 * Drags a mask that lives in another branch of the tree than the picture it masks, then checks
 * drawn pixels, pointer targets and bounds. Drawing and hit testing must both use the lens where
 * it is now, and the lens must have bounds of its own without widening its parent.
 */
#include <gtest/gtest.h>

#include "rt/clip.hpp"
#include "rt/renderer.hpp"
#include "support/stage_fixture.hpp"

using namespace rt;
using testing_support::StageTest;

namespace {

// Drops the alpha byte, so that pixels compare with plain 0xRRGGBB colors.
std::uint32_t rgbAt(const BitmapData& b, int x, int y) { return b.at(x, y) & 0xFFFFFF; }

// A lens clip that the player drags over a picture in another branch of the tree, as the
// x-ray and magnifier tools do: only what lies under the lens shows.
TEST_F(StageTest, AMaskInAnotherBranchFollowsTheDrag) {
  auto scene = stage->addChild(make<Clip>("scene"));
  auto picture = scene->addChild(make<Clip>("bones"));
  picture->look = Look::rect({0, 0, 800, 480}, 0x0000FF);
  auto tools = stage->addChild(make<Clip>("tools"));
  // Shifts the lens's parent, so a drag that mixed up stage and parent coordinates would be 10
  // pixels off.
  tools->x = 10;
  auto lens = tools->addChild(make<Clip>("lens"));
  lens->look = Look::rect({-20, -20, 40, 40}, 0xFF0000);
  picture->setMask(lens);

  driver.press({100, 100});
  lens->startDrag();
  driver.move({300, 200});
  BitmapData at = drawToBitmap(*stage);
  EXPECT_EQ(rgbAt(at, 300, 200), 0x0000FFu) << "the picture shows under the lens";
  // The lens now covers x 280..320 and y 180..220.
  EXPECT_NE(rgbAt(at, 100, 100), 0x0000FFu) << "and not where the lens was";
  EXPECT_NE(rgbAt(at, 300, 200), 0xFF0000u) << "the lens itself is not drawn";

  driver.move({500, 300});
  lens->stopDrag();
  driver.release({500, 300});
  BitmapData moved = drawToBitmap(*stage);
  EXPECT_EQ(rgbAt(moved, 500, 300), 0x0000FFu);
  EXPECT_NE(rgbAt(moved, 300, 200), 0x0000FFu);
  EXPECT_EQ(stage->targetAt({500, 300}), picture)
      << "the pointer reaches the picture under the lens";
  EXPECT_NE(stage->targetAt({300, 200}), picture) << "and not where it is masked away";
}

TEST_F(StageTest, AMaskHasBoundsOfItsOwnButAddsNoneToWhatHoldsIt) {
  auto tools = stage->addChild(make<Clip>("tools"));
  auto lens = tools->addChild(make<Clip>("lens"));
  lens->look = Look::rect({-20, -20, 40, 40}, 0xFF0000);
  lens->x = 300;
  lens->y = 200;
  auto picture = stage->addChild(make<Clip>("bones"));
  picture->look = Look::rect({0, 0, 800, 480}, 0x0000FF);
  picture->setMask(lens);
  auto spot = stage->addChild(make<Clip>("spot"));
  spot->look = Look::rect({310, 210, 5, 5}, 0x00FF00);

  // The lens box starts at -20, so its corner is at 300 - 20 = 280 and 200 - 20 = 180. The spot at
  // 310..315 by 210..215 lies inside.
  EXPECT_EQ(lens->getBounds(nullptr), (Rect{280, 180, 40, 40}));
  EXPECT_TRUE(lens->hitTestObject(*spot)) << "a dragged lens can be tested against what it covers";
  EXPECT_FALSE(tools->getBounds(nullptr)) << "the lens adds nothing to the group that holds it";
}

}  // namespace
