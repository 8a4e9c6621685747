/*
 * Plays or stops an effect on the treatment's shared controller, doing nothing while there is
 * none.
 */
#include "treatments/ycat/YCT1/sound/Sounds_YCT1.hpp"

#include "shell/sound/SoundControllerBase.hpp"
#include "treatments/ycat/YCT1/YCT1.hpp"

void playSound_YCT1(int id) {
  if (auto& s = YCT1::statics.soundController) s->playSound(id);
}

void stopSound_YCT1(int id) {
  if (auto& s = YCT1::statics.soundController) s->stopSound(id);
}
