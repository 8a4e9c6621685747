// The music and effects switches: what each tap writes on the menu and on the shell.

#include <gtest/gtest.h>

#include "menu/MenuTest.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"

namespace menu_testing {
namespace {

using Kind = rt::SoundLogEntry::Kind;

// One tap and the state expected after it. On both switch clips frame 1 means on and frame 2 means
// off; the two flags give the whole state, so a tap that also moved the other switch would fail.
struct SwitchCase {
  const char* tap;
  const char* switchClip;
  int frame;
  bool musicOff;
  bool soundOff;
};

// MenuTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class SwitchTest : public MenuTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, TapWritesTheMenusAndTheShellsSwitch) {
  const SwitchCase& c = GetParam();
  showSkippedMenu();
  openSettings();
  // The "on" buttons show while their switch is off: turn it off first.
  if (std::string(c.tap) == "s2") driver.tap("s1");
  if (std::string(c.tap) == "s4") driver.tap("s3");
  driver.tap(c.tap);

  EXPECT_EQ(frameOf(std::string("btn_Game.BtnSetting.inbtns.") + c.switchClip), c.frame);
  EXPECT_EQ(ClinovaIAP::statics.musicOff, c.musicOff);
  EXPECT_EQ(SWCClass::musicOffMain, c.musicOff);
  EXPECT_EQ(ClinovaIAP::statics.soundOff, c.soundOff);
  EXPECT_EQ(SWCClass::soundOffMain, c.soundOff);
  // The controller's transform holds the volume before a sound's own gain, hence plain 0.8 here
  // where the recorder shows 0.8 * 0.3 for the music.
  EXPECT_DOUBLE_EQ(ClinovaIAP::statics.soundController->_musicTransform.volume,
                   c.musicOff ? 0 : 0.8);
  EXPECT_DOUBLE_EQ(ClinovaIAP::statics.soundController->_soundTransform.volume,
                   c.soundOff ? 0 : 0.8);
}

INSTANTIATE_TEST_SUITE_P(Taps, SwitchTest,
                         testing::Values(SwitchCase{"s1", "soundBn", 2, true, false},
                                         SwitchCase{"s2", "soundBn", 1, false, false},
                                         SwitchCase{"s3", "soundBnEffects", 2, false, true},
                                         SwitchCase{"s4", "soundBnEffects", 1, false, false}),
                         [](const testing::TestParamInfo<SwitchCase>& i) {
                           // Names the cases by their button, s1 to s4, in place of gtest's
                           // running index.
                           return std::string(i.param.tap);
                         });

TEST_F(MenuTest, MusicOffSilencesTheRunningMusicAndOnBringsItBackWhereItWas) {
  showSkippedMenu();
  openSettings();
  ASSERT_TRUE(recorder().isPlaying(kMusic));
  driver.tap("s1");
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0);
  EXPECT_TRUE(recorder().isPlaying(kMusic)) << "muted, not stopped";
  const int playsBefore = plays(kMusic);
  driver.tap("s2");
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0.8 * 0.3);
  // An unchanged count shows that the same play went on unheard and only its volume was raised; a
  // restart would have logged another Play.
  EXPECT_EQ(plays(kMusic), playsBefore) << "heard again from where it has got to";
}

TEST_F(MenuTest, EffectsOffGivesASilentClickAndOnAnAudibleOne) {
  showSkippedMenu();
  openSettings();
  // Drops the clicks made on the way to the panel, so the exact counts below cover the two switch
  // taps alone.
  recorder().clear();
  driver.tap("s3");
  auto clicks = entries(kClick, Kind::Play);
  ASSERT_EQ(clicks.size(), 1u);
  // The switch acts before its own click is played: the tap that turns effects off is already
  // silent, and the tap that turns them on is already heard.
  EXPECT_DOUBLE_EQ(clicks[0].volume, 0);
  driver.tap("s4");
  clicks = entries(kClick, Kind::Play);
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_DOUBLE_EQ(clicks[1].volume, 0.8);
}

TEST_F(MenuTest, ReopenedPanelShowsTheSwitchesAsLastSet) {
  showSkippedMenu();
  openSettings();
  driver.tap("s1");
  driver.tap("s3");
  driver.tap("settingBtn");
  // Waits until the panel is back on its first frame, so that the next opening starts from a
  // closed panel.
  driver.until("welcome.btn_Game.BtnSetting", "frame", "1", 10);
  openSettings();
  EXPECT_EQ(frameOf("btn_Game.BtnSetting.inbtns.soundBn"), 2);
  EXPECT_EQ(frameOf("btn_Game.BtnSetting.inbtns.soundBnEffects"), 2);
  EXPECT_TRUE(driver.find("s2"));
  EXPECT_TRUE(driver.find("s4"));
}

TEST_F(MenuTest, ShellSwitchesSetWhenTheMenuStartsAreShownAndApplied) {
  // Set before the menu is shown, because the menu takes over the shell's switches as it starts.
  // Only the music is switched off, so the effects switch must still show frame 1.
  SWCClass::musicOffMain = true;
  showSkippedMenu();
  EXPECT_TRUE(ClinovaIAP::statics.musicOff);
  EXPECT_FALSE(ClinovaIAP::statics.soundOff);
  EXPECT_DOUBLE_EQ(lastVolume(kMusic), 0) << "the welcome music runs silently";
  openSettings();
  EXPECT_EQ(frameOf("btn_Game.BtnSetting.inbtns.soundBn"), 2);
  EXPECT_EQ(frameOf("btn_Game.BtnSetting.inbtns.soundBnEffects"), 1);
}

TEST_F(MenuTest, MusicSwitchedOffInTheMenuReachesTheHub) {
  showSkippedMenu();
  openSettings();
  driver.tap("s1");
  driver.tap("s3");
  driver.tap("BtnPlay");
  ASSERT_EQ(shown(), "GamePlay");
  // The choice outlives the menu in the shell's switches, while the menu's own flag is false again
  // once the menu is gone.
  EXPECT_TRUE(SWCClass::musicOffMain);
  EXPECT_TRUE(SWCClass::soundOffMain);
  EXPECT_FALSE(ClinovaIAP::statics.musicOff) << "the removed menu put its own copies back";
}

}  // namespace
}  // namespace menu_testing
