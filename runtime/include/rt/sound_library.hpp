#pragma once
// Sounds by class name. A recording `<assets>/sounds/<Name>.ogg` or `.wav` serves when it
// is there and readable; otherwise the sound is made from the name, so the game always has
// something to hear and every name sounds the same on every run:
// - effects: a short blip, 0.1 to 0.6 s, its pitch (on a pentatonic scale, slightly
//   detuned), length, timbre and glide taken from a hash of the name;
// - music: a phrase of 4 to 8 notes, 2.4 to 5.6 s, that ends where it began so it loops
//   without a seam. A name is music when it contains, in any case, "music", "theme" or
//   "loop", or when a rule the game adds says so (addMusicNameRule).
// Generated sounds are 16-bit mono PCM at 22050 Hz, beginning and ending at silence.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

struct Pcm {
  int sampleRate = 22050;
  std::vector<std::int16_t> samples;  // mono
  double seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

class SoundLibrary {
 public:
  static constexpr int SAMPLE_RATE = 22050;

  explicit SoundLibrary(std::filesystem::path assetsRoot = defaultAssetsRoot());
  // CLINIC_ASSETS_DIR when set, else the assets folder of the source tree.
  static std::filesystem::path defaultAssetsRoot();
  const std::filesystem::path& assetsRoot() const { return root_; }

  // The readable recording for this name, if any. A file that cannot be read is reported
  // once on stderr and passed over.
  std::optional<std::filesystem::path> file(const std::string& name);
  // Seconds of one round of the sound that plays for this name.
  double duration(const std::string& name);
  // The sound made from the name (also what plays when a recording cannot be decoded).
  const Pcm& generated(const std::string& name);
  static bool isMusicName(std::string_view name);
  // A rule of the game's own naming of its music; asked after the general words.
  static void addMusicNameRule(std::function<bool(std::string_view)> rule);
  // Whether the name may be looked up as a file name at all (no folders, no dots first).
  static bool isSafeName(std::string_view name);

  // A WAV file image of the PCM, for back ends that load from memory.
  static std::vector<std::uint8_t> wavBytes(const Pcm& pcm);

 private:
  struct Entry {
    std::optional<std::filesystem::path> file;
    double fileSeconds = 0;
    double generatedSeconds = 0;
    std::optional<Pcm> pcm;
  };
  Entry& entry(const std::string& name);

  std::filesystem::path root_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace rt
