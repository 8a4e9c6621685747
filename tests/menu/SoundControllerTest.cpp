// The menu's sound table and the siren's level.

#include <gtest/gtest.h>

#include "menu/sound/SoundController_ClinovaIAP.hpp"
#include "rt/sound_recorder.hpp"
#include "support/stage_fixture.hpp"

namespace {

using S = SoundController_ClinovaIAP;

// One expected line of the effects table: the id to look up, the asset class found there and the
// factor applied to the effects volume.
struct Row {
  int id;
  const char* asset;
  double gain;
  // Names the case by its asset, so that test names stay readable and the same on every build.
  friend void PrintTo(const Row& r, std::ostream* os) { *os << r.asset; }
};

class MenuSoundTableTest : public testing::TestWithParam<Row> {};

TEST_P(MenuSoundTableTest, EffectRowHasItsAssetAndGainAndPlaysOnce) {
  S sounds;
  const CustomSound* asset = sounds.soundAt(GetParam().id);
  // Must be an ASSERT: the pointer is dereferenced below, and a missing row should end this case
  // only.
  ASSERT_TRUE(asset);
  EXPECT_EQ(asset->assetClass(), GetParam().asset);
  EXPECT_DOUBLE_EQ(asset->gain(), GetParam().gain);
  EXPECT_FALSE(asset->isLooping);
}

INSTANTIATE_TEST_SUITE_P(Effects, MenuSoundTableTest,
                         testing::Values(Row{S::SOUND_CLICK, "ClickSound_ClinovaIAP", 1},
                                         Row{S::SOUND_AMBULANCE, "Ambulance_ClinovaIAP", 0.3},
                                         Row{S::SOUND_HI, "HiSound_ClinovaIAP", 0.5},
                                         Row{S::SOUND_LAUGH, "LaughSound_ClinovaIAP", 1},
                                         Row{S::SOUND_APPEAR1, "Appear1_ClinovaIAP", 2},
                                         Row{S::SOUND_APPEAR2, "Appear2_ClinovaIAP", 2},
                                         Row{S::SOUND_APPEAR3, "Appear3_ClinovaIAP", 2},
                                         Row{S::SOUND_APPEAR4, "Appear4_ClinovaIAP", 2},
                                         Row{S::SOUND_BGAPPEAR, "BgAppear_ClinovaIAP", 3},
                                         Row{S::SOUND_WELCOMEDOCTOR, "WelcomeDoctor_ClinovaIAP",
                                             1}));

TEST(MenuSoundTable, OneLoopingMusicAndTenEffects) {
  S sounds;
  // Matches the ten rows listed above, so an effect added to the table without a row of its own
  // fails here.
  EXPECT_EQ(sounds.sounds.size(), 10u);
  ASSERT_EQ(sounds.musics.size(), 1u);
  const CustomSound* music = sounds.musicAt(S::MUSIC_WELCOME);
  ASSERT_TRUE(music);
  EXPECT_EQ(music->assetClass(), "WelcomeSound_ClinovaIAP");
  EXPECT_DOUBLE_EQ(music->gain(), 0.3);
  EXPECT_TRUE(music->isLooping);
}

class SirenLevelTest : public testing_support::StageTest {
 protected:
  rt::SoundRecorder& recorder() {
    // A cast to a reference throws when the sound service is not a recorder, so a wrong set-up
    // ends the test at once.
    return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
  }
  double lastSirenVolume() {
    // No volume is negative, so -1 means that the siren has logged nothing yet. The loop runs to
    // the end and the latest entry wins; Stop entries are passed over, as they set no level.
    double v = -1;
    for (const auto& e : recorder().log)
      if (e.sound == "Ambulance_ClinovaIAP" && e.kind != rt::SoundLogEntry::Kind::Stop)
        v = e.volume;
    return v;
  }
  S sounds;
};

// The effects volume and the siren's level are kept apart and multiplied with the gain: 80 gives
// 0.8 * 0.3 = 0.24, and level 40 brings that to 0.096. Raising the level to 100 while the volume
// is 0 is remembered without being heard, so the return to 80 gives 0.24 and not 0.096.
TEST_F(SirenLevelTest, LevelScalesTheEffectsVolumeAndSurvivesItsChanges) {
  sounds.setSoundVolume(80);
  sounds.startSiren();
  EXPECT_DOUBLE_EQ(lastSirenVolume(), 0.8 * 0.3);
  sounds.setSirenLevel(40);
  EXPECT_DOUBLE_EQ(lastSirenVolume(), 0.8 * 0.3 * 0.4);
  sounds.setSoundVolume(0);
  EXPECT_DOUBLE_EQ(lastSirenVolume(), 0);
  sounds.setSirenLevel(100);
  EXPECT_DOUBLE_EQ(lastSirenVolume(), 0) << "a rise with effects off stays silent";
  sounds.setSoundVolume(80);
  EXPECT_DOUBLE_EQ(lastSirenVolume(), 0.8 * 0.3);
  sounds.setSirenLevel(0);
  sounds.setSoundVolume(80);
  EXPECT_DOUBLE_EQ(lastSirenVolume(), 0) << "effects back on keep the envelope's silence";
}

TEST_F(SirenLevelTest, StartRestoresTheFullLevel) {
  sounds.setSoundVolume(80);
  sounds.startSiren();
  sounds.setSirenLevel(0);
  // The level 0 left by the line before stands for the end of an earlier pass. If a start kept it,
  // each later siren would be inaudible.
  sounds.startSiren();
  EXPECT_EQ(sounds.sirenLevel(), 100);
  EXPECT_DOUBLE_EQ(lastSirenVolume(), 0.8 * 0.3);
}

TEST_F(SirenLevelTest, LevelIsClampedAndOtherEffectsIgnoreIt) {
  sounds.setSoundVolume(80);
  sounds.setSirenLevel(250);
  EXPECT_EQ(sounds.sirenLevel(), 100);
  sounds.setSirenLevel(-3);
  EXPECT_EQ(sounds.sirenLevel(), 0);
  sounds.playSound(S::SOUND_CLICK);
  // The siren's level is still 0 here. The click has gain 1 and so follows the effects volume
  // alone, to 0.5; it would drop to 0 if the level reached other effects. The change comes after
  // the start so that it is logged as a Volume entry.
  sounds.setSoundVolume(50);
  double click = -1;
  for (const auto& e : recorder().log)
    if (e.sound == "ClickSound_ClinovaIAP" && e.kind == rt::SoundLogEntry::Kind::Volume)
      click = e.volume;
  EXPECT_DOUBLE_EQ(click, 0.5);
}

TEST_F(SirenLevelTest, LevelWithoutASoundingSirenChangesNothingHeard) {
  sounds.setSoundVolume(80);
  sounds.setSirenLevel(40);
  // No siren has been started, so neither call has a sound to adjust and no entry may appear.
  EXPECT_TRUE(recorder().log.empty());
}

}  // namespace
