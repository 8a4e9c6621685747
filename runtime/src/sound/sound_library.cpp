// Finding a sound by name: a readable recording first, else the sound made from the name.

#include "rt/sound_library.hpp"

#include <cctype>
#include <cstdlib>
#include <iostream>

#include "sound_files.hpp"
#include "sound_synth.hpp"

#ifndef CLINIC_SOURCE_DIR
#define CLINIC_SOURCE_DIR "."
#endif

namespace rt {

namespace {

// The word must be in lower case, because only the text is lowered before the comparison.
bool containsNoCase(std::string_view text, std::string_view word) {
  if (word.size() > text.size()) return false;
  for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
    bool same = true;
    for (std::size_t j = 0; j < word.size() && same; ++j)
      same = std::tolower(static_cast<unsigned char>(text[i + j])) == word[j];
    if (same) return true;
  }
  return false;
}

}  // namespace

SoundLibrary::SoundLibrary(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

std::filesystem::path SoundLibrary::defaultAssetsRoot() {
  if (const char* dir = std::getenv("CLINIC_ASSETS_DIR"); dir && *dir) return dir;
  return std::filesystem::path(CLINIC_SOURCE_DIR) / "assets";
}

namespace {
// A function-local static is built on first use, so a rule can be added even while other statics
// are being initialised. All libraries share this list.
std::vector<std::function<bool(std::string_view)>>& musicNameRules() {
  static std::vector<std::function<bool(std::string_view)>> rules;
  return rules;
}
}  // namespace

// The built-in words match anywhere in the name, so "MainTheme" counts as music; added rules can
// only make more names music, not fewer.
bool SoundLibrary::isMusicName(std::string_view name) {
  for (std::string_view word : {"music", "theme", "loop"})
    if (containsNoCase(name, word)) return true;
  for (const auto& rule : musicNameRules())
    if (rule(name)) return true;
  return false;
}

void SoundLibrary::addMusicNameRule(std::function<bool(std::string_view)> rule) {
  musicNameRules().push_back(std::move(rule));
}

// The name becomes part of a path in entry(): with no slashes and no leading dot it cannot name
// another folder, while a dot further in, as in door.open, is allowed.
bool SoundLibrary::isSafeName(std::string_view name) {
  if (name.empty() || name.size() > 200 || name.front() == '.') return false;
  for (unsigned char c : name)
    if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
  return true;
}

// Looks a name up once and keeps the answer, so a complaint about a bad recording is not repeated
// on each use. A file added later goes unnoticed for a name already asked for.
SoundLibrary::Entry& SoundLibrary::entry(const std::string& name) {
  if (auto it = entries_.find(name); it != entries_.end()) return it->second;
  Entry e;
  e.generatedSeconds = double(synth::planFor(name, SAMPLE_RATE).totalSamples()) / SAMPLE_RATE;
  if (isSafeName(name)) {
    // The .ogg is preferred; a missing or damaged one lets the .wav have its turn.
    for (const char* ext : {".ogg", ".wav"}) {
      const auto path = root_ / "sounds" / (name + ext);
      std::error_code ec;
      if (!std::filesystem::is_regular_file(path, ec)) continue;
      const auto length = soundfile::fileLength(path);
      if (!length.ok()) {
        std::cerr << "sound: not using " << path.string() << ": " << length.error
                  << "; a made-up sound plays instead\n";
        continue;
      }
      e.file = path;
      e.fileSeconds = length.seconds;
      break;
    }
  }
  return entries_.emplace(name, std::move(e)).first->second;
}

std::optional<std::filesystem::path> SoundLibrary::file(const std::string& name) {
  return entry(name).file;
}

double SoundLibrary::duration(const std::string& name) {
  const Entry& e = entry(name);
  return e.file ? e.fileSeconds : e.generatedSeconds;
}

// Rendered on the first request only, and available even when a recording exists, which the mixer
// relies on when it cannot load that recording.
const Pcm& SoundLibrary::generated(const std::string& name) {
  Entry& e = entry(name);
  if (!e.pcm) e.pcm = synth::render(synth::planFor(name, SAMPLE_RATE), SAMPLE_RATE);
  return *e.pcm;
}

std::vector<std::uint8_t> SoundLibrary::wavBytes(const Pcm& pcm) {
  return soundfile::wavImage(pcm);
}

}  // namespace rt
