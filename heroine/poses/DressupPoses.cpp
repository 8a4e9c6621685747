/*
 * Scripts the coaxing and talking poses: mouth, speech and redress steps on the way, then a halt
 * and the report of the end on the last frame. The upgrade pose reports to another owner class
 * than the rest, so on any other screen it plays and halts without a report.
 */
#include "heroine/poses/DressupPoses.hpp"

#include "rt/stage.hpp"

using namespace pose;
using Dressup = DressupTollyOwner;
using Upgrade = UpgradeTollyOwner;

namespace {
// "comeon" or "hurryup", with equal chance, drawn only when the dress-up will hear it.
void coax(PoseClip& p) {
  // Both tests come before the draw, so a pose shown elsewhere neither speaks nor uses up a random
  // number.
  auto* dressup = p.owner<Dressup>();
  rt::Stage* stage = rt::Stage::current();
  if (!dressup || !stage) return;
  dressup->playEffects(stage->services().random.nextInt(2) == 0 ? "comeon" : "hurryup");
}
}  // namespace

TY_Wrong1_342::TY_Wrong1_342() : PoseClip(24, {.leftArm = 10, .rightArm = 60}) {
  script(7, {mouth(5), coax});
  script(24, {halt, mouth(1), call<Dressup>(&Dressup::afterExp)});
}

TY_talk_442::TY_talk_442() : PoseClip(55, {.leftArm = 55}) {
  for (int f : {1, 3, 52, 53, 54}) script(f, {redress});
  script(5, {redress, speaks});
  script(55, {halt, call<Dressup>(&Dressup::afterExp)});
}

TY_talkcopy_443::TY_talkcopy_443() : PoseClip(70, {.leftArm = 55, .rightArm = 55}) {
  for (int f : {1, 3, 67, 68, 69}) script(f, {redress});
  script(5, {redress, speaks});
  script(70, {halt, call<Dressup>(&Dressup::afterExp)});
}

TY_upgrade_446::TY_upgrade_446() : PoseClip(45, {.rightArm = 70}) {
  script(1, {speaks});
  script(45, {halt, call<Upgrade>(&Upgrade::afterExp)});
}
