/*
 * Each constructor first ties its frames to pose clips and calls setInitState last, when the
 * frames are in place; the upgrade figure plays one talking clip on both frame 2 and frame 3.
 */
#include "heroine/figures/SmallFigures.hpp"

#include "heroine/poses/DressupPoses.hpp"
#include "heroine/poses/SharedPoses.hpp"
#include "heroine/poses/StillPoses.hpp"

DragTolly::DragTolly() {
  mouseChildren = false;
  poseFrame<TY_standing>(1, "normal");
  setInitState();
}

Mc_TYstanding1p::Mc_TYstanding1p() {
  mouseChildren = false;
  poseFrame<TY_wowdrees_437>(1, "normal");
  setInitState();
}

UpgradeVezu::UpgradeVezu() {
  frames(4);
  poseFrame<TY_Normal_335>(1, "normal");
  poseFrame<TY_upgrade_446>(2, "talk");
  poseFrame<TY_upgrade_446>(3, "talk1");
  poseFrame<TY_movinghead_353>(4, "watch");
  setInitState();
}
