// The sound layer on the recorder: assets, the controller's tables, ids and volumes.
#include <gtest/gtest.h>

#include "rt/sound_recorder.hpp"
#include "rt/stage.hpp"
#include "shell/sound/CustomSound.hpp"
#include "shell/sound/SoundController.hpp"
#include "support/stage_fixture.hpp"

namespace shell_testing {
namespace {

using Kind = rt::SoundLogEntry::Kind;

// A module's controller as a module declares it: ids and a table.
class SoundController_Test : public SoundControllerBase {
 public:
  // Music and effect ids count separately, each from 0 as an index into its own table, so
  // MUSIC_INGAME1 and SOUND_CLICK can both be 0.
  static constexpr int MUSIC_INGAME1 = 0;
  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_SIREN = 1;  // a loop
  static constexpr int SOUND_LOUD = 2;   // gain 2
  SoundController_Test();
};

// A row is id, asset class, gain and loop flag. The click row gives just the first two and so
// shows the defaults: it must come out as not looping, and it is heard at the plain volume.
constexpr SoundRow kMusics[] = {
    {SoundController_Test::MUSIC_INGAME1, "InGameMusic_Test", 0.3, true}};
constexpr SoundRow kSounds[] = {{SoundController_Test::SOUND_CLICK, "ClickSound_Test"},
                                {SoundController_Test::SOUND_SIREN, "SirenSound_Test", 1, true},
                                {SoundController_Test::SOUND_LOUD, "LoudSound_Test", 2}};

SoundController_Test::SoundController_Test() : SoundControllerBase(kMusics, kSounds) {}

// Plays a module-style controller against the recorder, whose log holds starts, stops and volume
// changes in order. googletest makes a new fixture for each test, so the controller and its ids
// start fresh every time.
class SoundLayer : public testing_support::StageTest {
 public:
  rt::SoundRecorder& recorder() {
    return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
  }
  int plays(const char* name) { return recorder().count(Kind::Play, name); }
  int stops(const char* name) { return recorder().count(Kind::Stop, name); }
  // Call it after the sound has been played: back() on an empty list is undefined.
  double lastPlayVolume(const char* name) { return recorder().playsOf(name).back().volume; }
  SoundController_Test sc;
};

TEST_F(SoundLayer, TheConstructorBuildsEveryRowWithItsGainAndLoopFlag) {
  ASSERT_EQ(sc.musics.size(), 1u);
  ASSERT_EQ(sc.sounds.size(), 3u);
  EXPECT_TRUE(sc.musics[0]->isLooping);
  EXPECT_DOUBLE_EQ(sc.musics[0]->gain(), 0.3);
  EXPECT_FALSE(sc.sounds[SoundController_Test::SOUND_CLICK]->isLooping);
  EXPECT_TRUE(sc.sounds[SoundController_Test::SOUND_SIREN]->isLooping);
  EXPECT_DOUBLE_EQ(sc.sounds[SoundController_Test::SOUND_LOUD]->gain(), 2);
  // -1 stands for nothing played yet; 0 would not do, as it is a valid id.
  EXPECT_EQ(sc.currentSoundIndex, -1);
  EXPECT_EQ(sc.currentMusicIndex, -1);
  EXPECT_DOUBLE_EQ(sc._soundTransform.volume, 0.6);
  EXPECT_DOUBLE_EQ(sc._musicTransform.volume, 0.6);
  EXPECT_TRUE(recorder().log.empty());  // building plays nothing
}

TEST_F(SoundLayer, TheShellsTableHasTwoEffectsAndNoMusic) {
  SoundController shell;
  // The ids are positions in the table, so the order of the rows checked below must match them.
  EXPECT_EQ(SoundController::SOUND_QUILLON, 0);
  EXPECT_EQ(SoundController::SOUND_CLICK, 1);
  ASSERT_EQ(shell.sounds.size(), 2u);
  EXPECT_EQ(shell.sounds[0]->assetClass(), "QuillonSound");
  EXPECT_EQ(shell.sounds[1]->assetClass(), "ClickSound");
  EXPECT_TRUE(shell.musics.empty());
}

// The second play stops the first before starting: two starts less one stop leave one channel
// sounding.
TEST_F(SoundLayer, AOneShotPlayedTwiceIsCutAndStartedAgain) {
  sc.playSound(SoundController_Test::SOUND_CLICK);
  sc.playSound(SoundController_Test::SOUND_CLICK);
  EXPECT_EQ(plays("ClickSound_Test"), 2);
  EXPECT_EQ(stops("ClickSound_Test"), 1);
  EXPECT_EQ(recorder().playingCount(), 1);
  // A one-shot is started with a loop count of 1, a looping row with CustomSound::LOOP_COUNT.
  EXPECT_EQ(recorder().playsOf("ClickSound_Test").back().loops, 1);
  EXPECT_EQ(sc.currentSoundIndex, SoundController_Test::SOUND_CLICK);
}

TEST_F(SoundLayer, ALoopPlayedAgainGoesOnUnchangedUntilStopped) {
  sc.playSound(SoundController_Test::SOUND_SIREN);
  EXPECT_EQ(recorder().playsOf("SirenSound_Test").back().loops, CustomSound::LOOP_COUNT);
  // Moves the volume away from its value at the first play, so a second play that set the volume
  // again would add a log entry and be noticed.
  sc.setSoundVolume(80);
  const auto logSize = recorder().log.size();
  sc.playSound(SoundController_Test::SOUND_SIREN);
  EXPECT_EQ(recorder().log.size(), logSize);  // neither a new start nor a volume change
  sc.stopSound(SoundController_Test::SOUND_SIREN);
  sc.playSound(SoundController_Test::SOUND_SIREN);
  // Two and not three: the play while the loop was sounding was ignored, the one after the stop
  // was not.
  EXPECT_EQ(plays("SirenSound_Test"), 2);
}

// Volume 0 does not suppress the play. The loop takes a channel at 0, which is why raising the
// volume later is enough to hear it, without a new start.
TEST_F(SoundLayer, WithEffectsOffAPlayStartsSilentlyAndVolumeEightyMakesItHeard) {
  sc.setSoundVolume(0);
  sc.playSound(SoundController_Test::SOUND_SIREN);
  EXPECT_DOUBLE_EQ(lastPlayVolume("SirenSound_Test"), 0.0);
  EXPECT_EQ(sc.currentSoundIndex, SoundController_Test::SOUND_SIREN);
  sc.setSoundVolume(80);
  ASSERT_EQ(recorder().log.back().kind, Kind::Volume);
  EXPECT_EQ(recorder().log.back().sound, "SirenSound_Test");
  // 80 / 100 times the siren's gain of 1.
  EXPECT_DOUBLE_EQ(recorder().log.back().volume, 0.8);
  EXPECT_TRUE(recorder().isPlaying("SirenSound_Test"));
}

// One value given to both setters, with the transform volume expected from each.
struct VolumeCase {
  int given;
  double music;    // the music transform's volume afterwards
  double effects;  // the effect transform's volume afterwards
  friend void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.given; }
};

class Volumes : public SoundLayer, public testing::WithParamInterface<VolumeCase> {};

// The two setters differ at the top end: 150 becomes 1.0 for music but 1.5 for effects, while -5
// becomes 0 for both.
TEST_P(Volumes, MusicIsClampedToZeroToHundredAndEffectsOnlyBelow) {
  sc.setMusicVolume(GetParam().given);
  sc.setSoundVolume(GetParam().given);
  EXPECT_DOUBLE_EQ(sc._musicTransform.volume, GetParam().music);
  EXPECT_DOUBLE_EQ(sc._soundTransform.volume, GetParam().effects);
}

INSTANTIATE_TEST_SUITE_P(Values, Volumes,
                         testing::Values(VolumeCase{80, 0.8, 0.8}, VolumeCase{0, 0, 0},
                                         VolumeCase{150, 1.0, 1.5}, VolumeCase{-5, 0, 0}));

// Worked through: music 0.8 * 0.3 = 0.24, click 0.8 * 1 = 0.8, loud 0.8 * 2 = 1.6, which the
// recorder's channel logs as 1.0.
TEST_F(SoundLayer, WhatIsHeardIsVolumeTimesGain) {
  sc.setMusicVolume(80);
  sc.setSoundVolume(80);
  sc.playMusic(SoundController_Test::MUSIC_INGAME1);
  sc.playSound(SoundController_Test::SOUND_CLICK);
  sc.playSound(SoundController_Test::SOUND_LOUD);
  EXPECT_DOUBLE_EQ(lastPlayVolume("InGameMusic_Test"), 0.24);
  EXPECT_DOUBLE_EQ(lastPlayVolume("ClickSound_Test"), 0.8);
  // Above 1 the layer hands the product on unchanged; the channel clamps it.
  EXPECT_DOUBLE_EQ(sc.sounds[SoundController_Test::SOUND_LOUD]->_transform->volume, 1.6);
  EXPECT_DOUBLE_EQ(lastPlayVolume("LoudSound_Test"), 1.0);
}

TEST_F(SoundLayer, TheLoweredMusicIsSetBackToTheVolumeItHad) {
  sc.setMusicVolume(80);
  sc.playMusic(SoundController_Test::MUSIC_INGAME1);
  sc.reduseMusicVolume();
  sc.reduseMusicVolume();  // lowered once, not twice
  EXPECT_DOUBLE_EQ(sc._musicTransform.volume, 0.2);
  // The music row's gain still applies while lowered: 0.2 * 0.3 = 0.06.
  EXPECT_DOUBLE_EQ(recorder().log.back().volume, 0.2 * 0.3) << "the sounding music follows";
  sc.setNormalMusicVolume();
  EXPECT_DOUBLE_EQ(sc._musicTransform.volume, 0.8);
  sc.setNormalMusicVolume();  // nothing lowered: nothing changes
  EXPECT_DOUBLE_EQ(sc._musicTransform.volume, 0.8);
  EXPECT_TRUE(recorder().isPlaying("InGameMusic_Test"));
}

TEST_F(SoundLayer, TheMusicSwitchedOffAndOnLikeItsSwitch) {
  sc.setMusicVolume(80);
  sc.playMusic(SoundController_Test::MUSIC_INGAME1);
  sc.toggleMusic();
  EXPECT_DOUBLE_EQ(sc._musicTransform.volume, 0);
  EXPECT_TRUE(recorder().isPlaying("InGameMusic_Test")) << "off is silent, not stopped";
  sc.toggleMusic();
  EXPECT_DOUBLE_EQ(sc._musicTransform.volume, 0.8);
  // Switched off while lowered: setting the volume back does not switch it on again.
  sc.reduseMusicVolume();
  sc.toggleMusic();
  // The switch wins over the end of the lowering: this call has a volume to go back to, yet the
  // music must stay at 0.
  sc.setNormalMusicVolume();
  EXPECT_DOUBLE_EQ(sc._musicTransform.volume, 0);
}

// The siren is used because it loops and still holds its channel, so both switchings reach a
// sounding effect and show up as the last log entry.
TEST_F(SoundLayer, TheEffectsSwitchedOffAndOnLikeTheirSwitch) {
  sc.setSoundVolume(80);
  sc.playSound(SoundController_Test::SOUND_SIREN);
  sc.toggleSound();
  EXPECT_DOUBLE_EQ(sc._soundTransform.volume, 0);
  EXPECT_DOUBLE_EQ(recorder().log.back().volume, 0);
  sc.toggleSound();
  EXPECT_DOUBLE_EQ(sc._soundTransform.volume, 0.8);
  EXPECT_DOUBLE_EQ(recorder().log.back().volume, 0.8);
  EXPECT_TRUE(recorder().isPlaying("SirenSound_Test"));
}

// With no music sounding the setter logs nothing and just changes the transform, which the first
// play then starts from.
TEST_F(SoundLayer, MusicVolumeBeforeAnyMusicIsUsedByTheFirstPlay) {
  sc.setMusicVolume(0);
  EXPECT_TRUE(recorder().log.empty());
  sc.playMusic(SoundController_Test::MUSIC_INGAME1);
  EXPECT_DOUBLE_EQ(lastPlayVolume("InGameMusic_Test"), 0.0);
}

// Whether a play is ignored depends on the music still sounding, not on the current id: the id
// stays at MUSIC_INGAME1 after the stop, yet the next play starts it again.
TEST_F(SoundLayer, PlayMusicForTheSoundingMusicChangesNothingAndAfterAStopStartsAgain) {
  sc.playMusic(SoundController_Test::MUSIC_INGAME1);
  sc.playMusic(SoundController_Test::MUSIC_INGAME1);
  EXPECT_EQ(plays("InGameMusic_Test"), 1);
  sc.stopMusic(42);  // any id stops the current music
  EXPECT_EQ(stops("InGameMusic_Test"), 1);
  EXPECT_EQ(sc.currentMusicIndex, SoundController_Test::MUSIC_INGAME1);  // still current
  sc.playMusic(SoundController_Test::MUSIC_INGAME1);
  EXPECT_EQ(plays("InGameMusic_Test"), 2);
  sc.stopCurrentMusic();
  EXPECT_EQ(stops("InGameMusic_Test"), 2);
}

TEST_F(SoundLayer, IdsWithoutAnAssetAreIgnoredEverywhere) {
  // One id below the tables, one just past the last effect (ids 0 to 2), and one far out. All
  // three lie outside the music table, which has the single id 0.
  for (int id : {-1, 3, 99}) {
    sc.playSound(id);
    sc.stopSound(id);
    sc.playMusic(id);
    sc.stopMusic(id);
  }
  sc.stopCurrentSound();  // before any effect: nothing
  sc.stopCurrentMusic();
  sc.stopAllMusics();
  sc.stopAllSoundEffects();
  EXPECT_TRUE(recorder().log.empty());
  // An ignored id must not become the current one either, or the stopCurrent calls would later act
  // on an asset that does not exist.
  EXPECT_EQ(sc.currentSoundIndex, -1);
  EXPECT_EQ(sc.currentMusicIndex, -1);
}

// Effects and music are stopped apart: the music sounds on through stopAllSoundEffects. The loud
// effect was never played, so no stop is logged for it.
TEST_F(SoundLayer, StopAllStopsOnlyWhatHoldsAChannel) {
  sc.playSound(SoundController_Test::SOUND_CLICK);
  sc.playSound(SoundController_Test::SOUND_SIREN);
  sc.playMusic(SoundController_Test::MUSIC_INGAME1);
  sc.stopAllSoundEffects();
  EXPECT_EQ(stops("ClickSound_Test") + stops("SirenSound_Test"), 2);
  EXPECT_EQ(stops("LoudSound_Test"), 0);
  EXPECT_TRUE(recorder().isPlaying("InGameMusic_Test"));
  sc.stopAllMusics();
  EXPECT_FALSE(recorder().isPlaying("InGameMusic_Test"));
}

// Setting the volume on one asset bypasses the controller. For the loud effect, never played, it
// logs nothing; for the sounding siren it logs 25 / 100 * 1 = 0.25.
TEST_F(SoundLayer, SetVolumeActsOnlyOnAnAssetThatHoldsAChannel) {
  CustomSound& loud = *sc.sounds[SoundController_Test::SOUND_LOUD];
  loud.setVolume(50);
  EXPECT_TRUE(recorder().log.empty());
  sc.playSound(SoundController_Test::SOUND_SIREN);
  CustomSound& siren = *sc.sounds[SoundController_Test::SOUND_SIREN];
  siren.setVolume(25);
  EXPECT_DOUBLE_EQ(recorder().log.back().volume, 0.25);
  EXPECT_DOUBLE_EQ(sc._soundTransform.volume, 0.6);  // the controller's volume is not touched
}

// Having a channel and being heard are different things: a loop that ran out is silent but keeps
// its channel, and playSound goes by the channel. As in the test of a repeated loop, a stopSound
// is what lets it start anew.
TEST_F(SoundLayer, ALoopThatRanOutStillHoldsItsChannelAndIsNotStartedAgain) {
  sc.playSound(SoundController_Test::SOUND_SIREN);
  recorder().advance(1e9);  // far beyond 9999 rounds
  ASSERT_FALSE(recorder().isPlaying("SirenSound_Test"));
  sc.playSound(SoundController_Test::SOUND_SIREN);
  EXPECT_EQ(plays("SirenSound_Test"), 1);
}

}  // namespace
}  // namespace shell_testing
