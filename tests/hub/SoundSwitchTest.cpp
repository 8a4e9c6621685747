// The floor's sound switches: they show the hub's switches, turn the volume at once without
// stopping a sound, and leave the shell's switches to the hand-over.

#include <gtest/gtest.h>

#include "hub/HubTest.hpp"
#include "hub/sound/SoundSymbol_GamePlay.hpp"

namespace hub_testing {
namespace {

class HubSoundSwitchTest : public HubTest {
 protected:
  template <class Switch>
  std::shared_ptr<Switch> placeSwitch(const char* name) {
    auto s = rt::make<Switch>();
    s->name = name;
    hub()->addChild(s);
    return s;
  }
};

TEST_F(HubSoundSwitchTest, MusicOffSilencesTheRunningMusicAndStaysInTheHub) {
  openHub();
  auto music = placeSwitch<SoundSymbol_GamePlay>("soundBn");
  EXPECT_EQ(music->currentFrame(), HubSoundSwitch::ON);
  driver.tap("s1");
  EXPECT_EQ(music->currentFrame(), HubSoundSwitch::OFF);
  EXPECT_TRUE(GamePlay::statics.musicOff);
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_TRUE(recorder().isPlaying("IngameSound_GamePlay")) << "muted, not stopped";
  EXPECT_FALSE(SWCClass::musicOffMain) << "the switch does not write the shell";
  driver.tap("s2");
  EXPECT_FALSE(GamePlay::statics.musicOff);
  EXPECT_EQ(musicVolume(), 80);
}

TEST_F(HubSoundSwitchTest, EffectsOffSilencesRunningLoopsAndANewSwitchShowsIt) {
  openHub();
  GamePlay::statics.soundController->playSound(Sounds::SOUND_RAIN);
  placeSwitch<SoundSymbol1_GamePlay>("soundBnEffects");
  driver.tap("s3");
  EXPECT_TRUE(GamePlay::statics.soundOff);
  EXPECT_EQ(effectsVolume(), 0);
  double rainVolume = -1;
  for (const auto& e : recorder().log)
    if (e.sound == "RainSound_GamePlay" && e.kind != rt::SoundLogEntry::Kind::Stop)
      rainVolume = e.volume;
  EXPECT_DOUBLE_EQ(rainVolume, 0);
  EXPECT_TRUE(recorder().isPlaying("RainSound_GamePlay"));
  EXPECT_FALSE(SWCClass::soundOffMain);
  auto reopened = rt::make<SoundSymbol1_GamePlay>();
  EXPECT_EQ(reopened->currentFrame(), HubSoundSwitch::OFF);
}

}  // namespace
}  // namespace hub_testing
