/*
 * Turns a table of poses into the frames of a holder, and reports each arrival on a frame to the
 * scene.
 */
#include "treatments/framework/art/PatientPoses.hpp"

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"

void placePoses(rt::Clip& holder, const std::string& child, std::span<const PatientPose> poses,
                std::function<void(TreatmentStep& scene, int frame)> onShown) {
  const int total = int(poses.size());
  holder.frames(total);
  for (int f = 1; f <= total; ++f) {
    holder.label(f, std::string(poses[std::size_t(f - 1)].label));
    holder.place(child, poses[std::size_t(f - 1)].clip, f, f);
    holder.action(f, [&holder, f, onShown] {
      holder.stop();
      TreatmentStep* scene = sceneOf<TreatmentStep>(holder);
      if (!scene) return;
      // This comes before the scene is told, so onShown or setVisibility works on a pose that
      // already has its progress back.
      scene->poseProgress.restore(*scene);  // the fresh pose's targets as treated so far
      if (onShown)
        onShown(*scene, f);
      else
        scene->setVisibility();
    });
  }
}
