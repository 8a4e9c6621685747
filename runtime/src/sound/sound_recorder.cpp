// The recording back end; see sound_recorder.hpp.

#include "rt/sound_recorder.hpp"

#include <algorithm>
#include <limits>

#include "rt/microseconds.hpp"

namespace rt {

// Shared by the recorder's playing_ list and the handle given to the caller, so a stop or an end
// on one side shows on the other.
struct SoundRecorder::ChannelState {
  std::string sound;
  double volume = 0;
  double pan = 0;
  int loops = 1;
  std::int64_t endUs = 0;
  bool playing = true;
};

// The handle may outlive its recorder: the weak pointer expires with the recorder's self_, after
// which changes are ignored and isPlaying() is false.
class RecordedChannel : public SoundChannel {
 public:
  RecordedChannel(std::shared_ptr<SoundRecorder::ChannelState> state,
                  std::weak_ptr<SoundRecorder*> recorder)
      : state_(std::move(state)), recorder_(std::move(recorder)) {}

  void setVolume(double volume, double pan) override {
    auto r = recorder_.lock();
    if (!r) return;
    state_->volume = clampedVolume(volume);
    state_->pan = clampedPan(pan);
    (*r)->record(
        {SoundLogEntry::Kind::Volume, state_->sound, state_->volume, state_->pan, state_->loops});
  }
  void stop() override {
    auto r = recorder_.lock();
    if (!r) return;
    // Only the flag changes here; the state stays in playing_ until the next advance() or
    // stopAll(), which is why the recorder's own queries test the flag too.
    state_->playing = false;
    (*r)->record(
        {SoundLogEntry::Kind::Stop, state_->sound, state_->volume, state_->pan, state_->loops});
  }
  bool isPlaying() const override { return state_->playing && !recorder_.expired(); }

 private:
  std::shared_ptr<SoundRecorder::ChannelState> state_;
  std::weak_ptr<SoundRecorder*> recorder_;
};

SoundRecorder::SoundRecorder(std::shared_ptr<SoundLibrary> library, bool keepLog)
    : library_(library ? std::move(library) : std::make_shared<SoundLibrary>()),
      keepLog_(keepLog),
      self_(std::make_shared<SoundRecorder*>(this)) {}

SoundRecorder::~SoundRecorder() = default;

// With keepLog off the entry is dropped, while the clock and the playing states go on as usual.
void SoundRecorder::record(SoundLogEntry entry) {
  if (keepLog_) log.push_back(std::move(entry));
}

std::shared_ptr<SoundChannel> SoundRecorder::play(const std::string& name, double volume,
                                                  double pan, int loops) {
  auto state = std::make_shared<ChannelState>();
  state->sound = name;
  state->volume = clampedVolume(volume);
  state->pan = clampedPan(pan);
  state->loops = loops;
  // Saturating: a long sound looped many times simply never ends.
  const std::int64_t round = toMicroseconds(library_->duration(name));
  // Zero or negative loops play once, though the log keeps the number as given. At nowUs_ =
  // 1000000, a 0.5 second sound with 3 loops ends at 2500000.
  const std::int64_t rounds = std::max(1, loops);
  const std::int64_t left = std::numeric_limits<std::int64_t>::max() - nowUs_;
  state->endUs =
      round > left / rounds ? std::numeric_limits<std::int64_t>::max() : nowUs_ + round * rounds;
  record({SoundLogEntry::Kind::Play, name, state->volume, state->pan, loops});
  playing_.push_back(state);
  return std::make_shared<RecordedChannel>(std::move(state), self_);
}

void SoundRecorder::stopAll() {
  // Clearing the list alone would not be enough, because handles still point at these states and
  // read the flag.
  for (auto& s : playing_) s->playing = false;
  playing_.clear();
  record({SoundLogEntry::Kind::StopAll, {}, 0, 0, 0});
}

void SoundRecorder::advance(double seconds) {
  nowUs_ += toMicroseconds(seconds);
  // A sound has ended once the clock reaches endUs, so one of length 0 goes at the next advance,
  // even by 0 seconds. Such ends are not logged.
  for (auto& s : playing_)
    if (nowUs_ >= s->endUs) s->playing = false;
  std::erase_if(playing_, [](const std::shared_ptr<ChannelState>& s) { return !s->playing; });
}

// An empty name counts the entries of that kind for all sounds; playsOf() instead matches the name
// exactly.
int SoundRecorder::count(SoundLogEntry::Kind kind, std::string_view name) const {
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const SoundLogEntry& e) {
    return e.kind == kind && (name.empty() || e.sound == name);
  }));
}

std::vector<SoundLogEntry> SoundRecorder::playsOf(std::string_view name) const {
  std::vector<SoundLogEntry> plays;
  for (const auto& e : log)
    if (e.kind == SoundLogEntry::Kind::Play && e.sound == name) plays.push_back(e);
  return plays;
}

// In order of play, with a name repeated for each time it was started.
std::vector<std::string> SoundRecorder::playedNames() const {
  std::vector<std::string> names;
  for (const auto& e : log)
    if (e.kind == SoundLogEntry::Kind::Play) names.push_back(e.sound);
  return names;
}

bool SoundRecorder::isPlaying(std::string_view name) const {
  return std::any_of(playing_.begin(), playing_.end(), [&](const std::shared_ptr<ChannelState>& s) {
    return s->playing && s->sound == name;
  });
}

int SoundRecorder::playingCount() const {
  return static_cast<int>(
      std::count_if(playing_.begin(), playing_.end(),
                    [](const std::shared_ptr<ChannelState>& s) { return s->playing; }));
}

}  // namespace rt
