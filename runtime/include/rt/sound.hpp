#pragma once
// Channels of sound. Sounds are found by class name in the sound library.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace rt {

// What every back end applies: volume 0..1, pan -1..1, and nothing (0) for NaN.
inline double clampedVolume(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }
inline double clampedPan(double p) { return std::isnan(p) ? 0.0 : std::clamp(p, -1.0, 1.0); }

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  // Volume 0..1 (more is clamped to 1), pan -1..1.
  virtual void setVolume(double volume, double pan = 0) = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;
};

constexpr int LOOP_FOREVER = 9999;

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  // Plays the named sound `loops` times (1 = once). Never null: a sound that cannot be
  // played gives a channel that is not playing.
  virtual std::shared_ptr<SoundChannel> play(const std::string& name, double volume, double pan,
                                             int loops) = 0;
  virtual void stopAll() = 0;
  // Called once a tick with the stage's clock, so that test back ends end sounds on time.
  virtual void advance(double seconds) {}
};

// Keeps every play, stop and volume change in order; what tests assert on.
struct SoundLogEntry {
  enum class Kind { Play, Stop, Volume, StopAll };
  Kind kind;
  std::string sound;  // empty for StopAll
  double volume = 0;
  double pan = 0;
  int loops = 0;
};

}  // namespace rt
