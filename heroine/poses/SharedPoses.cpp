/*
 * Scripts two poses that more than one screen can show. The thanks pose carries a cue and a
 * callback for each of two owner classes, and those that do not match the screen do nothing. The
 * moving head reports through the common TollyOwner instead, so it needs a single callback.
 */
#include "heroine/poses/SharedPoses.hpp"

#include "heroine/wardrobe/WardrobeTable.hpp"

using namespace pose;
using Floor = FloorTollyOwner;
using Dressup = DressupTollyOwner;

namespace {
// An eye mask follows the moving head; a mouth mask or none needs no re-dress.
void redressWithEyeMask(PoseClip& p) {
  auto mask = wardrobe::itemNumber(heroine::worn().mask, "mask", wardrobe::MASK_COUNT);
  // Without a mask number there is nothing to follow the head, so the redress is skipped.
  if (mask && !wardrobe::isMouthMask(*mask)) redress(p);
}
}  // namespace

TY_momsee_433::TY_momsee_433() : PoseClip(45, {.leftArm = 35, .rightArm = 35}) {
  for (int f : {1, 3, 42, 43, 44}) script(f, {redress});
  script(5, {speaks, redress, cue<Floor>("thanks"), cue<Dressup>("thanks")});
  script(45, {halt, call<Floor>(&Floor::afterThanks), call<Dressup>(&Dressup::afterThanks)});
}

TY_movinghead_353::TY_movinghead_353() : PoseClip(25, {.leftArm = 20, .rightArm = 20}) {
  script(1, {mouth("normal")});
  script(3, {mouth("laugh"), redressWithEyeMask});
  script(13, {eyes(10)});
  script(15, {eyesFrom(1), redressWithEyeMask});
  script(25, {halt, mouth("normal"), call<TollyOwner>(&TollyOwner::afterExp)});
}
