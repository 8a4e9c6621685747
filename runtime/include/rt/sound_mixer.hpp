#pragma once
// The real back end, on SDL2_mixer: one mixer channel per playing sound.
//
// - open() opens the audio device. Where there is none it prints one line on stderr and
//   gives nullptr; openSoundOrSilence() then falls back to a recorder that keeps no log, so
//   the game runs silently with the same channel behaviour.
// - One device at a time: a second open() while one is open gives nullptr too.
// - Channels start at 64 and double (up to 1024) when all are busy; a play beyond that is
//   lost and gives a channel that is not playing.
// - A channel object remembers which play it belongs to: once its sound has ended and the
//   mixer channel serves another sound, the old object neither stops nor changes it.
// - Each sound is decoded once, on its first play, and kept for the life of the back end.

#include <memory>
#include <string>

#include "rt/sound.hpp"
#include "rt/sound_library.hpp"

namespace rt {

class MixerSound : public SoundSystem {
 public:
  static constexpr int FIRST_CHANNELS = 64;
  static constexpr int MAX_CHANNELS = 1024;

  // Without a library, one on the default assets folder is made.
  static std::unique_ptr<MixerSound> open(std::shared_ptr<SoundLibrary> library = nullptr);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  std::shared_ptr<SoundChannel> play(const std::string& name, double volume, double pan,
                                     int loops) override;
  void stopAll() override;

  int channelCount() const;

  struct Device;  // the open device, shared with the channels it gave out

 private:
  explicit MixerSound(std::shared_ptr<Device> device);
  std::shared_ptr<Device> device_;
};

// The mixer when the device opens, else a silent recorder.
std::unique_ptr<SoundSystem> openSoundOrSilence(std::shared_ptr<SoundLibrary> library = nullptr);

}  // namespace rt
