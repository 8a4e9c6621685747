// The mixer back end on SDL's dummy audio driver (unless the run names another), where the
// device opens and plays into nothing. Where no device opens at all, the factory must say
// so in one line and give nothing, and the rest is skipped.

#include "rt/sound_mixer.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "rt/sound_recorder.hpp"
#include "sound_test_folder.hpp"

namespace {

class MixerSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);  // test our code, not the speakers
    testing::internal::CaptureStderr();
    mixer = rt::MixerSound::open(library);
    const std::string err = testing::internal::GetCapturedStderr();
    if (!mixer) {
      EXPECT_EQ(ourLines(err), 1) << err;
      if (HasFailure()) FAIL() << "a missing device must be told in one line";
      GTEST_SKIP() << "no audio device here: " << err;
    }
    EXPECT_EQ(ourLines(err), 0) << err;
  }
  // Lines of our own on stderr (the system's audio libraries may add theirs).
  static int ourLines(const std::string& err) {
    int n = 0;
    for (std::size_t at = 0; (at = err.find("sound: ", at)) != std::string::npos; ++at)
      if (at == 0 || err[at - 1] == '\n') ++n;
    return n;
  }
  SoundTestFolder folder;
  std::shared_ptr<rt::SoundLibrary> library = std::make_shared<rt::SoundLibrary>(folder.root());
  std::unique_ptr<rt::MixerSound> mixer;
};

TEST_F(MixerSoundTest, PlaysAndStops) {
  auto ch = mixer->play("ClickSound", 0.8, 0, rt::LOOP_FOREVER);
  EXPECT_TRUE(ch->isPlaying());
  ch->setVolume(0.3, -0.5);
  EXPECT_TRUE(ch->isPlaying());
  ch->stop();
  EXPECT_FALSE(ch->isPlaying());
  ch->stop();  // twice is harmless
}

TEST_F(MixerSoundTest, AStaleChannelLeavesTheNextSoundAlone) {
  auto first = mixer->play("ClickSound", 1, 0, rt::LOOP_FOREVER);
  first->stop();
  auto second = mixer->play("Yay", 1, 0, rt::LOOP_FOREVER);  // takes the freed mixer channel
  EXPECT_FALSE(first->isPlaying());
  first->stop();
  first->setVolume(0);
  EXPECT_TRUE(second->isPlaying()) << "the old handle must not stop the new sound";
  second->stop();
}

TEST_F(MixerSoundTest, StopAllStopsEverything) {
  std::vector<std::shared_ptr<rt::SoundChannel>> channels;
  for (const char* n : {"A", "B", "IngameSound_GamePlay"})
    channels.push_back(mixer->play(n, 0.5, 0, rt::LOOP_FOREVER));
  for (auto& c : channels) EXPECT_TRUE(c->isPlaying());
  mixer->stopAll();
  for (auto& c : channels) EXPECT_FALSE(c->isPlaying());
}

TEST_F(MixerSoundTest, GrowsChannelsWhenAllAreBusy) {
  std::vector<std::shared_ptr<rt::SoundChannel>> channels;
  const int wanted = rt::MixerSound::FIRST_CHANNELS + 10;
  for (int i = 0; i < wanted; ++i)
    channels.push_back(mixer->play("Loop" + std::to_string(i % 4), 0, 0, 1000));
  EXPECT_GE(mixer->channelCount(), wanted);
  EXPECT_TRUE(
      std::all_of(channels.begin(), channels.end(), [](auto& c) { return c->isPlaying(); }));
  mixer->stopAll();
}

TEST_F(MixerSoundTest, OutOfRangeValuesAreTakenInStride) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double v : {-1.0, 0.0, 12.0, nan}) {
    auto ch = mixer->play("Zap", v, v, 1);
    ch->setVolume(v, v);
    ch->stop();
  }
  auto once = mixer->play("Zap", 1, 0, -3);
  EXPECT_TRUE(once->isPlaying());
}

TEST_F(MixerSoundTest, ARecordingOnDiskIsPlayed) {
  rt::Pcm pcm;
  pcm.samples.assign(22050, 0);
  folder.write("Recorded.wav", rt::SoundLibrary::wavBytes(pcm));
  auto ch = mixer->play("Recorded", 1, 0, 1);
  EXPECT_TRUE(ch->isPlaying());
}

TEST_F(MixerSoundTest, AnUndecodableRecordingFallsBackToAMadeSound) {
  rt::Pcm pcm;
  pcm.samples.assign(22050, 0);
  auto bytes = rt::SoundLibrary::wavBytes(pcm);
  bytes[34] = 12;  // 12-bit samples: the header still gives a length, the decoder may refuse them
  folder.write("Odd.wav", bytes);
  testing::internal::CaptureStderr();
  auto ch = mixer->play("Odd", 1, 0, 1);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(ch->isPlaying());
  EXPECT_EQ(ourLines(err), 1) << err;
}

TEST_F(MixerSoundTest, OneDeviceAtATime) {
  testing::internal::CaptureStderr();
  auto second = rt::MixerSound::open(library);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(second);
  EXPECT_EQ(ourLines(err), 1) << err;
}

TEST_F(MixerSoundTest, AChannelMayOutliveTheMixer) {
  auto ch = mixer->play("ClickSound", 1, 0, rt::LOOP_FOREVER);
  mixer.reset();
  EXPECT_FALSE(ch->isPlaying());
  ch->setVolume(1);
  ch->stop();
  // and the device can be opened again afterwards
  testing::internal::CaptureStderr();
  auto again = rt::MixerSound::open(library);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(again);
}

TEST(MixerSoundMissing, NoDeviceIsOneLineAndNothing) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStderr();
  auto mixer = rt::MixerSound::open();
  const std::string err = testing::internal::GetCapturedStderr();
  if (before) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  if (mixer) GTEST_SKIP() << "the audio layer was already running with another driver";
  EXPECT_EQ(err.rfind("sound: ", 0), 0u) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// A machine with an audio layer but no sound device: ALSA with an empty configuration opens
// none. The game must start silent at once: one line, and SDL's audio left running, because
// stopping it waits on its device-watching thread. Run in a process of its own (the test's
// audio layer must not already run with another driver), answering by its exit code.
int startsWithoutADevice() {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    testing::internal::CaptureStderr();
    auto mixer = rt::MixerSound::open();
    const std::string err = testing::internal::GetCapturedStderr();
    if (mixer) return 10 + attempt;  // a device opened after all
    const auto lines = std::count(err.begin(), err.end(), '\n');
    if (err.rfind("sound: ", 0) != 0 || lines != 1) {
      std::fprintf(stderr, "said: %s", err.c_str());
      return 20 + attempt;
    }
    if (err.find("cannot open the audio device") == std::string::npos)
      return 0;  // no ALSA in this SDL: nothing was started, nothing waits
    if (!SDL_WasInit(SDL_INIT_AUDIO)) return 30 + attempt;
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);  // the one start kept, however many opens failed
  return SDL_WasInit(SDL_INIT_AUDIO) ? 40 : 0;
}

TEST(MixerSoundMissing, AFailedOpenKeepsTheAudioLayerStartedAndSaysOneLine) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(startsWithoutADevice()), testing::ExitedWithCode(0), "");
}

TEST(SoundOrSilence, AlwaysGivesASoundSystem) {
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
  testing::internal::CaptureStderr();
  auto sound = rt::openSoundOrSilence();
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(sound);
  auto ch = sound->play("ClickSound", 1, 0, 1);
  ASSERT_TRUE(ch);
  ch->stop();
  sound->stopAll();
}

}  // namespace
