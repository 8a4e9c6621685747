#pragma once
// Tolly in the lift holding the patient: `pet` shows the pet still to treat (labelled by its
// treatment key, "ycattreatment1") or cured ("patientycathappy").

#include "rt/clip.hpp"

class LiftPet : public rt::Clip {
 public:
  LiftPet();
};

class LiftPose : public rt::Clip {
 public:
  LiftPose();
};
