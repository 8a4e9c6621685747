#pragma once
// The lift: carries Tolly and the patient up to a treatment and back down to the floor.

#include <memory>

#include "rt/clip.hpp"

class LiftScreen_GamePlay : public rt::Clip {
 public:
  LiftScreen_GamePlay();

  // Shows the patient (cured or still to treat) and picks the background; before it has a parent.
  void init();
  // The lift is at the top: the curtain closes towards the treatment.
  void afterLiftReach();
  // The lift is back at the floor.
  void afterLiftReturn();
  void remove();

  std::shared_ptr<rt::Clip> liftAnim() const;
  std::shared_ptr<rt::Clip> liftbg() const;
};
