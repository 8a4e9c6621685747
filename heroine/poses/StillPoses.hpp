#pragma once
// Poses with no owner: standing, laughing at the toy plane, carrying the pet in the lift,
// playing with eyes and mouth; and the pictures without behaviour (on the phone, waiting,
// holding tool 4, standing for DragTolly).

#include "heroine/poses/PoseClip.hpp"

// clang-format off
class TY_Normal_335 : public PoseClip { public: TY_Normal_335(); };            // "normal"
class TY_Laugh1copy_338 : public PoseClip { public: TY_Laugh1copy_338(); };    // "planelaugh"
class TY_Normalallpet_99 : public PoseClip { public: TY_Normalallpet_99(); };  // in the lift with the pet
class TY_wowdrees_437 : public PoseClip { public: TY_wowdrees_437(); };        // eyes and mouth at play

class TY_phonetalk : public PoseClip { public: TY_phonetalk(); };  // "phonetalk"
class TY_normal1 : public PoseClip { public: TY_normal1(); };      // "normal1": waiting, still
class TY_tool4 : public PoseClip { public: TY_tool4(); };          // "tool4" in the dress-up
class TY_standing : public PoseClip { public: TY_standing(); };    // DragTolly
// clang-format on
