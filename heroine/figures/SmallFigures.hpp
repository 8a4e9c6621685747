#pragma once
// The one-frame figures, still and hit as a whole, dressed once when made: `DragTolly` (the
// floor's `dragtolly`, standing) and `Mc_TYstanding1p` (playing with her eyes and mouth).
// And the upgrade screen's figure.

#include "heroine/Tolly_Dressup.hpp"

class DragTolly : public Tolly_Dressup {
 public:
  DragTolly();
};

class Mc_TYstanding1p : public Tolly_Dressup {
 public:
  Mc_TYstanding1p();
};

// The upgrade screen's `tolly`: "normal" stands; "talk" and "talk1" talk and "watch" moves
// the head, each reporting its end (afterExp), so that the screen's idle cycle goes on.
class UpgradeVezu : public Tolly_Dressup {
 public:
  UpgradeVezu();
};
