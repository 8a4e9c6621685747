#pragma once
// The dress-up screen's poses (DressupTollyOwner) and the upgrade screen's talking pose
// (UpgradeTollyOwner).

#include "heroine/poses/PoseClip.hpp"

// clang-format off
class TY_Wrong1_342 : public PoseClip { public: TY_Wrong1_342(); };      // "wrong": impatient
class TY_talk_442 : public PoseClip { public: TY_talk_442(); };          // "talk"
class TY_talkcopy_443 : public PoseClip { public: TY_talkcopy_443(); };  // "talk1": talking, longer
class TY_upgrade_446 : public PoseClip { public: TY_upgrade_446(); };    // talking on the upgrade screen
// clang-format on
