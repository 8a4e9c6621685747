#pragma once
// The test back end (and the silent one): plays nothing, keeps a log of every play, stop,
// volume change and stop-all in the order they were asked for, and lets each channel run
// for its sound's length times its loop count on the stage's clock (advance, once a tick).
//
// The log records calls as they were made: a stop or a volume change is logged even when
// its channel has already finished, because that is what the game did. Volumes are logged
// clamped to 0..1 and pans to -1..1, as a real device would apply them; a loop count
// below 1 plays once.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rt/sound.hpp"
#include "rt/sound_library.hpp"

namespace rt {

class SoundRecorder : public SoundSystem {
 public:
  // Without a library, one on the default assets folder is made.
  explicit SoundRecorder(std::shared_ptr<SoundLibrary> library = nullptr, bool keepLog = true);
  ~SoundRecorder() override;
  SoundRecorder(const SoundRecorder&) = delete;
  SoundRecorder& operator=(const SoundRecorder&) = delete;

  std::shared_ptr<SoundChannel> play(const std::string& name, double volume, double pan,
                                     int loops) override;
  void stopAll() override;
  void advance(double seconds) override;

  std::vector<SoundLogEntry> log;

  // How many entries of this kind there are, for this sound (empty name: any sound).
  int count(SoundLogEntry::Kind kind, std::string_view name = {}) const;
  std::vector<SoundLogEntry> playsOf(std::string_view name) const;
  // The sounds in the order they were played.
  std::vector<std::string> playedNames() const;
  bool isPlaying(std::string_view name) const;  // some channel of it is still sounding
  int playingCount() const;
  void clear() { log.clear(); }
  double seconds() const { return double(nowUs_) / 1e6; }
  SoundLibrary& library() { return *library_; }

  struct ChannelState;  // shared between the recorder and its channels

 private:
  friend class RecordedChannel;
  void record(SoundLogEntry entry);

  std::shared_ptr<SoundLibrary> library_;
  bool keepLog_;
  std::int64_t nowUs_ = 0;
  std::vector<std::shared_ptr<ChannelState>> playing_;
  // Channels reach the recorder through this; cleared when the recorder goes, so that a
  // channel outliving it does nothing.
  std::shared_ptr<SoundRecorder*> self_;
};

}  // namespace rt
