#pragma once
// The patient's poses: one frame a pose, labelled with it, holding the pose's own clip under one
// child name ("incat", "inturtle"), so that a change of pose shows a fresh pose clip. Each frame
// stands still, lays the scene's `poseProgress` on the fresh pose's targets, and tells the scene,
// which puts the finished work back on the fresh pose (setVisibility), or does what `onShown`
// says instead (sounds a pose ends, a pose that keeps its looks):
//
//   const PatientPose kPoses[] = {{"sad", made<CatPose>("poorly cat", 1)}, {"happy", ...}};
//   MC_caty_6::MC_caty_6() { placePoses(*this, "incat", kPoses); }

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "rt/clip.hpp"

class TreatmentStep;

struct PatientPose {
  std::string_view label;
  rt::Factory clip;
};

void placePoses(rt::Clip& holder, const std::string& child, std::span<const PatientPose> poses,
                std::function<void(TreatmentStep& scene, int frame)> onShown = {});
