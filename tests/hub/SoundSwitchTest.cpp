// The floor's sound switches: they show the hub's switches, turn the volume at once without
// stopping a sound, and leave the shell's switches to the hand-over.

#include <gtest/gtest.h>

#include "hub/HubTest.hpp"
#include "hub/sound/SoundSymbol_GamePlay.hpp"

namespace hub_testing {
namespace {

// Each test starts a sound, places one switch on the stage and taps it. The outcome is read from
// the switch's frame, the flags in GamePlay::statics and the sound recorder's log. The constructor
// gives the statics a new controller with both volumes at 80, since the tests play through that
// shared pointer.
class HubSoundSwitchTest : public HubTest {
 protected:
  HubSoundSwitchTest() {
    GamePlay::statics.soundController = std::make_shared<SoundController_GamePlay>();
    GamePlay::statics.soundController->setMusicVolume(80);
    GamePlay::statics.soundController->setSoundVolume(80);
  }
  template <class Switch>
  std::shared_ptr<Switch> placeSwitch() {
    auto s = rt::make<Switch>();
    stage->addChild(s);
    return s;
  }
  // Finds the volume of the sound's latest log entry that is not a Stop, so a change of volume
  // counts like a start. Without such an entry it gives -1, which no test expects.
  double lastVolume(const std::string& sound) {
    double v = -1;
    for (const auto& e : recorder().log)
      if (e.sound == sound && e.kind != rt::SoundLogEntry::Kind::Stop) v = e.volume;
    return v;
  }
};

TEST_F(HubSoundSwitchTest, MusicOffSilencesTheRunningMusicAndStaysInTheHub) {
  GamePlay::statics.soundController->playMusic(Sounds::MUSIC_GAMEPLAY);
  auto music = placeSwitch<SoundSymbol_GamePlay>();
  EXPECT_EQ(music->currentFrame(), SoundSwitch::ON);
  driver.tap("s1");
  EXPECT_EQ(music->currentFrame(), SoundSwitch::OFF);
  EXPECT_TRUE(GamePlay::statics.musicOff);
  EXPECT_DOUBLE_EQ(lastVolume("IngameSound_GamePlay"), 0);
  EXPECT_TRUE(recorder().isPlaying("IngameSound_GamePlay")) << "muted, not stopped";
  EXPECT_FALSE(SWCClass::musicOffMain) << "the switch does not write the shell";
  driver.tap("s2");
  EXPECT_FALSE(GamePlay::statics.musicOff);
  // Volume 80 counts as 0.8, and the music's gain of 0.3 brings it to 0.24.
  EXPECT_DOUBLE_EQ(lastVolume("IngameSound_GamePlay"), 0.8 * 0.3);
}

TEST_F(HubSoundSwitchTest, EffectsOffSilencesRunningLoopsAndANewSwitchShowsIt) {
  GamePlay::statics.soundController->playSound(Sounds::SOUND_RAIN);
  placeSwitch<SoundSymbol1_GamePlay>();
  driver.tap("s3");
  EXPECT_TRUE(GamePlay::statics.soundOff);
  EXPECT_DOUBLE_EQ(lastVolume("RainSound_GamePlay"), 0);
  EXPECT_TRUE(recorder().isPlaying("RainSound_GamePlay"));
  EXPECT_FALSE(SWCClass::soundOffMain);
  // Never tapped itself, so its OFF frame has to come from the state the first switch left behind.
  auto reopened = rt::make<SoundSymbol1_GamePlay>();
  EXPECT_EQ(reopened->currentFrame(), SoundSwitch::OFF);
}

}  // namespace
}  // namespace hub_testing
