/*
 * Checks the library that turns a sound name into samples: a recording from the sounds folder if
 * there is a usable one, otherwise a sound generated from the name. The first tests cover
 * generated sounds, their repeatability, length and loudness; the later ones write small WAV and
 * Ogg files and look at which is chosen and how long it is said to last. Tests that add a
 * recording mostly build a new library afterwards, so that its lookups start from the folder as it
 * then stands. The last test changes a process-wide environment variable and puts it back.
 */
#include "rt/sound_library.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "sound_test_folder.hpp"

namespace {

// Names of the kind the game's sound tables use.
const std::vector<std::string> EFFECTS = {
    "ClickSound",
    "QuillonSound",
    "ClickSound_GamePlay",
    "ClickSound_ClinovaIAP",
    "BgAppear_ClinovaIAP",
    "WelcomeDoctor_ClinovaIAP",
    "Welcome_ClinovaIAP",
    "Injection_BT1",
    "Injection_DT1",
    "Injection_PT1",
    "Injection_PT2",
    "Injection_RT1",
    "Injection_RT2",
    "Injection_TT1",
    "Injection_WCT1",
    "Injection_WCT2",
    "Injection_YCT2",
    "BrushSound_RT2",
    "Brush_TT1",
    "BubbleSound_BT1",
    "Buzzer_BT2",
    "CatShiver_YCT2",
    "DrinkSoup_YCT2",
    "EatSound_YCT1",
    "FanSound_WCT1",
    "GermsSound_BT1",
    "GermsSound_YCT2",
    "Laser1_BT2",
    "LaserSound_BT1",
    "MixerSound_RT2",
    "MoniterSound_PT1",
    "A",
    "B",
    "AB",
    "BA",
};
// Music by the general words; the game's own music names are the shell's rule
// (tests/shell/GameNamingRulesTest.cpp).
const std::vector<std::string> MUSIC = {"TitleMusic", "bg_loop", "Theme2", "MenuLoop"};

class SoundLibraryTest : public ::testing::Test {
 protected:
  SoundTestFolder folder;
  // Must stay below folder: members are initialized in declaration order, and this initializer
  // calls folder.root().
  rt::SoundLibrary library{folder.root()};
};

TEST_F(SoundLibraryTest, MusicIsToldApartByName) {
  for (const auto& n : MUSIC) EXPECT_TRUE(rt::SoundLibrary::isMusicName(n)) << n;
  for (const auto& n : EFFECTS) EXPECT_FALSE(rt::SoundLibrary::isMusicName(n)) << n;
}

// Generated samples must depend on the name alone, not on the library instance or on what it was
// asked before.
TEST_F(SoundLibraryTest, SameNameSameSoundAcrossLibraries) {
  rt::SoundLibrary other(folder.root());
  for (const auto& n : {"ClickSound_GamePlay", "IngameSound1_BT1"}) {
    EXPECT_EQ(library.generated(n).samples, other.generated(n).samples) << n;
    EXPECT_EQ(library.duration(n), other.duration(n)) << n;
  }
}

TEST_F(SoundLibraryTest, EveryNameSoundsDifferent) {
  // Keyed by the whole sample vector, so insert() reports false as soon as two names give
  // identical samples. The names AB and BA hold the same letters, so a generator that ignored
  // letter order would fail on them.
  std::set<std::vector<std::int16_t>> sounds;
  for (const auto* names : {&EFFECTS, &MUSIC})
    for (const auto& n : *names)
      EXPECT_TRUE(sounds.insert(library.generated(n).samples).second) << n;
}

// The two length ranges do not overlap: 0.6 s is the longest effect allowed and 2 s the shortest
// music, so a name sorted into the wrong kind fails here.
TEST_F(SoundLibraryTest, EffectsAreShortAndMusicIsALongerPhrase) {
  for (const auto& n : EFFECTS) {
    EXPECT_GE(library.duration(n), 0.1) << n;
    EXPECT_LE(library.duration(n), 0.6) << n;
  }
  for (const auto& n : MUSIC) {
    EXPECT_GE(library.duration(n), 2.0) << n;
    EXPECT_LE(library.duration(n), 6.0) << n;
  }
}

TEST_F(SoundLibraryTest, GeneratedSoundsAreMonoPcmThatStartAndEndInSilence) {
  for (const auto* names : {&EFFECTS, &MUSIC}) {
    for (const auto& n : *names) {
      const auto& pcm = library.generated(n);
      EXPECT_EQ(pcm.sampleRate, rt::SoundLibrary::SAMPLE_RATE);
      // An assert, because front(), back() and the dereferenced maximum below need a sample to
      // exist.
      ASSERT_GT(pcm.samples.size(), 100u) << n;
      EXPECT_DOUBLE_EQ(pcm.seconds(), library.duration(n)) << n;
      // No click at either end: the first and last samples are (almost) silent...
      EXPECT_LE(std::abs(pcm.samples.front()), 300) << n;
      EXPECT_LE(std::abs(pcm.samples.back()), 300) << n;
      // ...and the sound is really there, well below full scale.
      const auto loudest =
          std::max_element(pcm.samples.begin(), pcm.samples.end(),
                           [](auto a, auto b) { return std::abs(a) < std::abs(b); });
      // Full scale for 16-bit samples is 32767, so the peak must lie between roughly a tenth and
      // nine tenths of it.
      EXPECT_GT(std::abs(*loudest), 3000) << n;
      EXPECT_LT(std::abs(*loudest), 30000) << n;
    }
  }
}

TEST_F(SoundLibraryTest, WithoutARecordingTheSoundIsMade) {
  EXPECT_FALSE(library.file("ClickSound"));
}

TEST_F(SoundLibraryTest, AWavRecordingWins) {
  rt::Pcm pcm;
  pcm.sampleRate = 8000;
  pcm.samples.assign(10000, 0);  // 1.25 s
  const auto path = folder.write("ClickSound.wav", rt::SoundLibrary::wavBytes(pcm));
  rt::SoundLibrary fresh(folder.root());
  ASSERT_TRUE(fresh.file("ClickSound"));
  EXPECT_EQ(*fresh.file("ClickSound"), path);
  // 10000 samples at 8000 per second are 1.25 s, longer than the 0.6 s allowed for a generated
  // effect, so this length can only come from the recording.
  EXPECT_DOUBLE_EQ(fresh.duration("ClickSound"), 1.25);
  EXPECT_FALSE(fresh.file("ClickSound2")) << "only the exact name";
}

// The smallest Ogg Vorbis stream the length reader accepts: an identification page and a
// last page whose sample position is the stream's length.
std::vector<std::uint8_t> oggOf(std::uint32_t rate, std::uint64_t samples) {
  std::vector<std::uint8_t> b;
  // Appends one Ogg page. An empty packet stands for the closing page, which gets the
  // end-of-stream flag 4 and no segments; otherwise the page gets the beginning-of-stream flag 2
  // and one segment.
  auto page = [&](std::uint64_t granule, std::vector<std::uint8_t> packet) {
    for (char c : std::string("OggS")) b.push_back(std::uint8_t(c));
    b.push_back(0);
    b.push_back(packet.empty() ? 4 : 2);
    // Ogg stores the granule position as eight bytes, lowest first.
    for (int i = 0; i < 8; ++i) b.push_back(std::uint8_t(granule >> (8 * i)));
    for (int i = 0; i < 12; ++i) b.push_back(0);  // serial, sequence, checksum
    b.push_back(packet.empty() ? 0 : 1);
    // One length byte is enough only for packets under 255 bytes, since 255 means that the packet
    // goes on in the next segment. The packet used here has 30.
    if (!packet.empty()) b.push_back(std::uint8_t(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
  };
  // Packet type 1, the word vorbis, a four-byte version of 0 and one channel make 12 bytes, so the
  // sample rate lands at bytes 12 to 15. The zero padding then brings the packet to the 30 bytes
  // of an identification header.
  std::vector<std::uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 1};
  for (int i = 0; i < 4; ++i) id.push_back(std::uint8_t(rate >> (8 * i)));
  id.resize(30, 0);
  page(0, id);
  page(samples, {});
  return b;
}

TEST_F(SoundLibraryTest, AnOggRecordingComesBeforeAWav) {
  rt::Pcm pcm;
  pcm.samples.assign(2205, 0);
  folder.write("Theme.wav", rt::SoundLibrary::wavBytes(pcm));
  // 132300 samples at 44100 per second give 3.0 s, so the length checked below also tells which of
  // the two files was read.
  const auto ogg = folder.write("Theme.ogg", oggOf(44100, 44100 * 3));
  rt::SoundLibrary fresh(folder.root());
  EXPECT_EQ(fresh.file("Theme"), ogg);
  EXPECT_DOUBLE_EQ(fresh.duration("Theme"), 3.0);
}

TEST_F(SoundLibraryTest, ADamagedRecordingIsReportedAndPassedOver) {
  struct Case {
    const char* file;
    std::vector<std::uint8_t> bytes;
  };
  // A WAV and an Ogg cut off after six bytes, and a file with nothing in it.
  const Case cases[] = {
      {"Broken.wav", {'R', 'I', 'F', 'F', 1, 2}},
      {"Broken.ogg", {'O', 'g', 'g', 'S', 0, 0}},
      {"Broken.wav", {}},
  };
  for (const auto& c : cases) {
    // A folder for each case, so that one broken file cannot affect the lookup of the next.
    SoundTestFolder own;
    own.write(c.file, c.bytes);
    rt::SoundLibrary fresh(own.root());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(fresh.file("Broken")) << c.file;
    EXPECT_FALSE(fresh.file("Broken")) << "asked again";
    const std::string err = testing::internal::GetCapturedStderr();
    // Two lookups but one newline: the failure is reported the first time and the second request
    // stays quiet.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "one line, once: " << err;
    EXPECT_NE(err.find(c.file), std::string::npos) << err;
    // With the recording passed over, the length must be that of the generated sound, not
    // something read from the damaged header.
    EXPECT_DOUBLE_EQ(fresh.duration("Broken"), fresh.generated("Broken").seconds());
  }
}

TEST_F(SoundLibraryTest, NamesNeverReachOutsideTheSoundsFolder) {
  rt::Pcm pcm;
  pcm.samples.assign(22050, 0);
  // Writes a recording under the very name asked for below, so the refusal must come from the name
  // and not from a missing file.
  folder.write("../Secret.wav", rt::SoundLibrary::wavBytes(pcm));
  for (const char* name : {"../Secret", "..", "/etc/passwd", "a/b", ""}) {
    EXPECT_FALSE(rt::SoundLibrary::isSafeName(name)) << name;
    EXPECT_FALSE(library.file(name)) << name;
    EXPECT_GT(library.duration(name), 0) << "still gives a sound: " << name;
  }
}

TEST_F(SoundLibraryTest, WavImageHasAStandardHeader) {
  rt::Pcm pcm;
  pcm.samples = {0, 1000, -1000, 0};
  const auto wav = rt::SoundLibrary::wavBytes(pcm);
  // 44 header bytes, then four samples of two bytes.
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  // Spans two fields: the form type WAVE at bytes 8 to 11 and the chunk name "fmt " at 12 to 15,
  // whose trailing space counts.
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  // The second sample starts two bytes into the data. 1000 is 0x03E8 and WAV puts the low byte
  // first, so 0xE8 is expected here.
  EXPECT_EQ(wav[44 + 2], 1000 & 0xFF);
}

TEST(SoundLibraryRoot, TheEnvironmentMayNameTheAssetsFolder) {
  const char* before = std::getenv("CLINIC_ASSETS_DIR");
  // Copied at once, since the pointer from getenv may no longer hold the old value after setenv or
  // unsetenv.
  const std::string saved = before ? before : "";
  setenv("CLINIC_ASSETS_DIR", "/tmp/some-assets", 1);
  EXPECT_EQ(rt::SoundLibrary::defaultAssetsRoot(), "/tmp/some-assets");
  unsetenv("CLINIC_ASSETS_DIR");
  EXPECT_EQ(rt::SoundLibrary::defaultAssetsRoot().filename(), "assets");
  // If the variable was not set before, the unsetenv above has already restored that state.
  if (before) setenv("CLINIC_ASSETS_DIR", saved.c_str(), 1);
}

}  // namespace
