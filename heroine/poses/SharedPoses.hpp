#pragma once
// Poses of several screens: each reports to whichever of its screens shows the figure.

#include "heroine/poses/PoseClip.hpp"

// clang-format off
class TY_momsee_433 : public PoseClip { public: TY_momsee_433(); };          // "thanks": floor, dress-up
class TY_movinghead_353 : public PoseClip { public: TY_movinghead_353(); };  // "herethere": floor, dress-up, upgrades
// clang-format on
