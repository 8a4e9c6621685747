#pragma once
// One sound asset: a library sound (by its class name) that remembers the channel of its
// last start, carries a gain of its own and knows whether it loops. An asset plays on at
// most one channel at a time.

#include <memory>
#include <optional>
#include <string>

#include "rt/sound.hpp"
#include "shell/ShellExport.hpp"
#include "shell/sound/SoundTransform.hpp"

class CLINIC_SHELL_API CustomSound {
 public:
  // How often a loop goes round: not endless, it ends by itself after that many rounds.
  static constexpr int LOOP_COUNT = 9999;

  explicit CustomSound(std::string assetClass);
  ~CustomSound();
  CustomSound(const CustomSound&) = delete;
  CustomSound& operator=(const CustomSound&) = delete;

  // The asset's gain, multiplied into every volume it is given.
  void setCustomVolume(double gain = 1);
  // Starts the asset at transform.volume x gain. A one-shot still sounding is cut and
  // starts again; a loop that holds a channel goes on unchanged.
  void playSound(const SoundTransform& transform);
  void setLoop(bool loop);
  // Stops and drops the channel, if there is one.
  void stopSound();
  // Only while the asset holds a channel: its volume becomes v x gain / 100 (v on 0..100).
  void setVolume(double v);

  const std::string& assetClass() const { return assetClass_; }
  double gain() const { return customVolumeMax; }

  std::shared_ptr<rt::SoundChannel> _channel;  // of the last start, none once stopped
  std::optional<SoundTransform> _transform;    // own volume, made at the first start
  bool isLooping = false;

 private:
  double customVolumeMax = 1;
  std::string assetClass_;
};
