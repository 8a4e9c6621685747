#pragma once
// The floor's poses: they report to the waiting room (FloorTollyOwner) and put its props back.

#include "heroine/poses/PoseClip.hpp"

// clang-format off
class TY_Hitly_372 : public PoseClip { public: TY_Hitly_372(); };                   // "welcome": greeting
class TY_Eat_382 : public PoseClip { public: TY_Eat_382(); };                       // "eat": a burger
class TY_Hurry_351 : public PoseClip { public: TY_Hurry_351(); };                   // "hurray": cheering
class TY_Laugh1_337 : public PoseClip { public: TY_Laugh1_337(); };                 // "laugh": tapped
class TY_No_339 : public PoseClip { public: TY_No_339(); };                         // "no": a pet fight
class TY_shock_356 : public PoseClip { public: TY_shock_356(); };                   // "lookpet1": shocked
class TY_Normallookatice_355 : public PoseClip { public: TY_Normallookatice_355(); };  // "lookpet"
class TY_pleasehelp_432 : public PoseClip { public: TY_pleasehelp_432(); };         // "talk"
class TY_Writing_403 : public PoseClip { public: TY_Writing_403(); };               // "write"
class TY_drinking_394 : public PoseClip { public: TY_drinking_394(); };             // "drink": juice
class TY_drinkingcoffe_399 : public PoseClip { public: TY_drinkingcoffe_399(); };   // "drinkcoffee"
class TY_phonerecive_360 : public PoseClip { public: TY_phonerecive_360(); };       // "phone": the desk phone
class TY_phonerecive2_375 : public PoseClip { public: TY_phonerecive2_375(); };     // "phone1": upgraded phone
class TY_phonerecive2mo_379 : public PoseClip { public: TY_phonerecive2mo_379(); }; // "mobile"
// clang-format on
