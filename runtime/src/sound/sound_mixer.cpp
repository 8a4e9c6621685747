// SDL2_mixer back end; see sound_mixer.hpp.

#include "rt/sound_mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <unordered_map>
#include <vector>

#include "quiet_alsa.hpp"
#include "rt/sound_recorder.hpp"

namespace rt {

namespace {

struct ChunkFree {
  void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;

int mixerVolume(double v) {
  return static_cast<int>(std::lround(clampedVolume(v) * MIX_MAX_VOLUME));
}

void applyPan(int channel, double pan) {
  pan = clampedPan(pan);
  // Full level on the side panned to, less on the other; 255/255 takes the effect off.
  const auto left = static_cast<Uint8>(std::lround(255 * (pan > 0 ? 1 - pan : 1.0)));
  const auto right = static_cast<Uint8>(std::lround(255 * (pan < 0 ? 1 + pan : 1.0)));
  Mix_SetPanning(channel, left, right);
}

}  // namespace

struct MixerSound::Device {
  static inline bool inUse = false;  // SDL_mixer has one device per process
  // Without a sound device SDL's audio still starts (its drivers load and a thread watches for
  // devices) and only the open fails. Stopping it then waits up to a tenth of a second for that
  // thread, so the first failed open keeps it started for the rest of the run, and the game
  // starts silent at once.
  static inline bool keptStarted = false;
  static void keepStartedAfterFailure() {
    if (keptStarted)
      SDL_QuitSubSystem(SDL_INIT_AUDIO);  // only this open's own start; the kept one stays
    keptStarted = true;
  }

  std::shared_ptr<SoundLibrary> library;
  std::unordered_map<std::string, ChunkPtr> chunks;  // null: the sound cannot be played
  std::vector<std::uint64_t> owner;                  // per mixer channel, the play it belongs to
  std::uint64_t lastPlay = 0;

  explicit Device(std::shared_ptr<SoundLibrary> lib) : library(std::move(lib)) {
    inUse = true;
    owner.assign(std::size_t(Mix_AllocateChannels(FIRST_CHANNELS)), 0);
  }
  ~Device() {
    Mix_HaltChannel(-1);
    chunks.clear();  // only once nothing plays them
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    inUse = false;
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  bool owns(int channel, std::uint64_t play) const {
    return channel >= 0 && std::size_t(channel) < owner.size() &&
           owner[std::size_t(channel)] == play;
  }

  Mix_Chunk* chunk(const std::string& name) {
    if (auto it = chunks.find(name); it != chunks.end()) return it->second.get();
    ChunkPtr c;
    if (auto file = library->file(name)) {
      c.reset(Mix_LoadWAV(file->string().c_str()));
      if (!c)
        std::cerr << "sound: cannot play " << file->string() << " (" << Mix_GetError()
                  << "); a made-up sound plays instead\n";
    }
    if (!c) {
      const auto wav = SoundLibrary::wavBytes(library->generated(name));
      c.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1));
      if (!c)
        std::cerr << "sound: cannot make the sound " << name << " (" << Mix_GetError() << ")\n";
    }
    return chunks.emplace(name, std::move(c)).first->second.get();
  }

  int freeChannel() {
    for (;;) {
      const int n = int(owner.size());
      for (int i = 0; i < n; ++i)
        if (!Mix_Playing(i)) return i;
      if (n >= MAX_CHANNELS) return -1;
      owner.resize(std::size_t(Mix_AllocateChannels(std::min(MAX_CHANNELS, std::max(1, n) * 2))),
                   0);
      if (int(owner.size()) <= n) return -1;
    }
  }
};

namespace {

class MixerChannel : public SoundChannel {
 public:
  MixerChannel(std::weak_ptr<MixerSound::Device> device, int channel, std::uint64_t play)
      : device_(std::move(device)), channel_(channel), play_(play) {}

  void setVolume(double volume, double pan) override {
    if (!live()) return;
    Mix_Volume(channel_, mixerVolume(volume));
    applyPan(channel_, pan);
  }
  void stop() override {
    if (live()) Mix_HaltChannel(channel_);
  }
  bool isPlaying() const override { return live() && Mix_Playing(channel_); }

 private:
  bool live() const {
    auto d = device_.lock();
    return d && d->owns(channel_, play_);
  }
  std::weak_ptr<MixerSound::Device> device_;
  int channel_;
  std::uint64_t play_;
};

// A start that was lost: nothing to stop, nothing playing.
class LostChannel : public SoundChannel {
 public:
  void setVolume(double, double) override {}
  void stop() override {}
  bool isPlaying() const override { return false; }
};

}  // namespace

std::unique_ptr<MixerSound> MixerSound::open(std::shared_ptr<SoundLibrary> library) {
  if (Device::inUse) {
    std::cerr << "sound: the audio device is already in use; this sound system plays silently\n";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::cerr << "sound: no audio device (" << SDL_GetError() << "); the game plays silently\n";
    return nullptr;
  }
  int opened = 0;
  {
    const QuietAlsaErrors quiet;
    opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
  }
  if (opened != 0) {
    std::cerr << "sound: cannot open the audio device (" << Mix_GetError()
              << "); the game plays silently\n";
    Device::keepStartedAfterFailure();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);  // without it, .ogg recordings fall back to made-up sounds
  auto device =
      std::make_shared<Device>(library ? std::move(library) : std::make_shared<SoundLibrary>());
  return std::unique_ptr<MixerSound>(new MixerSound(std::move(device)));
}

MixerSound::MixerSound(std::shared_ptr<Device> device) : device_(std::move(device)) {}

MixerSound::~MixerSound() = default;

std::shared_ptr<SoundChannel> MixerSound::play(const std::string& name, double volume, double pan,
                                               int loops) {
  Mix_Chunk* chunk = device_->chunk(name);
  const int channel = chunk ? device_->freeChannel() : -1;
  if (channel < 0) return std::make_shared<LostChannel>();
  // Level and pan go on before the sound starts, so its first moment is not heard at the
  // previous sound's level.
  Mix_Volume(channel, mixerVolume(volume));
  applyPan(channel, pan);
  if (Mix_PlayChannel(channel, chunk, std::max(1, loops) - 1) < 0)
    return std::make_shared<LostChannel>();
  const std::uint64_t play = ++device_->lastPlay;
  device_->owner[std::size_t(channel)] = play;
  return std::make_shared<MixerChannel>(device_, channel, play);
}

void MixerSound::stopAll() { Mix_HaltChannel(-1); }

int MixerSound::channelCount() const { return int(device_->owner.size()); }

std::unique_ptr<SoundSystem> openSoundOrSilence(std::shared_ptr<SoundLibrary> library) {
  if (auto mixer = MixerSound::open(library)) return mixer;
  return std::make_unique<SoundRecorder>(std::move(library), /*keepLog=*/false);
}

}  // namespace rt
