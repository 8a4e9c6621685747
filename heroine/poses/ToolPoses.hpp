#pragma once
// The pose tools' poses, shown under the tool's name on the floor and in the dress-up:
// "tool6" injection, "tool7" doll check, "tool8" doll and hammer, "tool9" thermometer,
// "tool10" scissors. They loop; only the thermometer ends by itself, on the floor.

#include "heroine/poses/PoseClip.hpp"

// clang-format off
class TY_Injection_407 : public PoseClip { public: TY_Injection_407(); };
class TY_dollcheq_411 : public PoseClip { public: TY_dollcheq_411(); };
class TY_dollhammer_418 : public PoseClip { public: TY_dollhammer_418(); };
class TY_Thermometer_423 : public PoseClip { public: TY_Thermometer_423(); };
class TY_scissor_427 : public PoseClip { public: TY_scissor_427(); };
// clang-format on
