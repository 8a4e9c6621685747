#pragma once
// How far the steps have faded targets that lie inside the patient's poses (a burn faded to
// half, a swelling half cooled), kept by their paths from the scene. A change of pose makes its
// targets anew; every pose shown lays this back on them (placePoses, before the scene's
// setVisibility), so each target shows exactly as treated so far, whatever pose the patient
// takes and whenever.
//
//   spot->alpha -= 0.5;
//   if (spot->alpha > 0) poseProgress.fade("cat.incat.body.spot3", spot->alpha);
//   else poseProgress.forget("cat.incat.body.spot3");  // healed: setVisibility shows it

#include <string>

#include "treatments/framework/NamedValues.hpp"

class TreatmentStep;

struct TargetProgress {
  NamedValues<double> alphas{};  // the alpha each target has faded to

  void fade(const std::string& path, double alpha) { setNamed(alphas, path, alpha); }
  // The target is treated to its end: its own treated look shows it from now on.
  void forget(const std::string& path);
  // Each target the scene has now put back where the steps had brought it.
  void restore(TreatmentStep& step) const;
};
