// The ambulance's siren follows the effects switch and the pause like every other effect: its
// envelope scales the effects volume, it never sets the live volume on its own.

#include <gtest/gtest.h>

#include "menu/MenuTest.hpp"
#include "menu/sound/SoundController_ClinovaIAP.hpp"

namespace menu_testing {
namespace {

using Kind = rt::SoundLogEntry::Kind;

// Keeps the siren's Play and Volume entries in log order, so entries of other kinds cannot pass
// for a level. The list is empty when the siren was never heard of, and a loop over it then checks
// nothing.
std::vector<double> sirenVolumes(const rt::SoundRecorder& r) {
  std::vector<double> v;
  for (const auto& e : r.log)
    if (e.sound == kSiren && (e.kind == Kind::Play || e.kind == Kind::Volume))
      v.push_back(e.volume);
  return v;
}

TEST_F(MenuTest, SirenIsSilentWithEffectsOff) {
  SWCClass::soundOffMain = true;
  showMenu();
  driver.wait(330);  // three passes of the ambulance and the whole intro
  const auto volumes = sirenVolumes(recorder());
  // Without this count the loop below could pass on an empty list.
  ASSERT_GE(plays(kSiren), 3) << "the siren starts, silently";
  for (double v : volumes) EXPECT_DOUBLE_EQ(v, 0);
}

TEST_F(MenuTest, SirenSwitchedOffMidwayStaysSilent) {
  showMenu();
  driver.until("welcome.ambulance", "frame", "9", 60);
  ASSERT_GT(lastVolume(kSiren), 0);
  // What the effects switch's "off" does.
  ClinovaIAP::statics.soundController->setSoundVolume(0);
  ClinovaIAP::statics.soundOff = true;
  // Drops the audible entries from before the switch-off, so the loop judges only what the siren
  // does afterwards.
  recorder().clear();
  driver.wait(200);
  for (double v : sirenVolumes(recorder())) EXPECT_DOUBLE_EQ(v, 0);
}

// Follows one pass of the envelope down and up again. With the effects volume at 0.8 and the gain
// at 0.3, full level is 0.24; the factor 0.4 gives 0.096 at frames 44 and 63, with silence between
// them at frame 50.
TEST_F(MenuTest, SirenEnvelopeScalesTheEffectsVolume) {
  showMenu();
  driver.until("welcome.ambulance", "frame", "8", 60);
  EXPECT_DOUBLE_EQ(lastVolume(kSiren), 0.8 * 0.3)
      << "a start plays at the effects volume times the gain";
  driver.until("welcome.ambulance", "frame", "44", 60);
  EXPECT_DOUBLE_EQ(lastVolume(kSiren), 0.8 * 0.3 * 0.4);
  driver.until("welcome.ambulance", "frame", "50", 60);
  EXPECT_DOUBLE_EQ(lastVolume(kSiren), 0);
  driver.until("welcome.ambulance", "frame", "63", 60);
  EXPECT_DOUBLE_EQ(lastVolume(kSiren), 0.8 * 0.3 * 0.4);
  driver.until("welcome.ambulance", "frame", "72", 60);
  EXPECT_DOUBLE_EQ(lastVolume(kSiren), 0.8 * 0.3);
  // An unpause at level 0 leaves it down.
  driver.until("welcome.ambulance", "frame", "55", 200);
  // Frame 55 lies in the silent stretch. The clip had already gone on to frame 72, so this is the
  // next pass, hence the longer limit of 200 ticks.
  menu()->unpauseGame();
  EXPECT_DOUBLE_EQ(lastVolume(kSiren), 0);
}

TEST_F(MenuTest, SirenIsSilentWhileTheGameIsInTheBackground) {
  showMenu();
  driver.until("welcome.ambulance", "frame", "9", 60);
  driver.deactivate();
  EXPECT_TRUE(ClinovaIAP::statics.Paused);
  EXPECT_DOUBLE_EQ(lastVolume(kSiren), 0);
  const int startsBefore = plays(kSiren);
  driver.activate();
  EXPECT_TRUE(ClinovaIAP::statics.Paused) << "activation leaves the pause set";
  EXPECT_DOUBLE_EQ(lastVolume(kSiren), 0)
      << "the pause lowered the siren; activation does not raise it";
  driver.wait(200);
  EXPECT_EQ(plays(kSiren), startsBefore) << "no start while paused";
  EXPECT_DOUBLE_EQ(lastVolume(kSiren), 0) << "nor any rise";
}

TEST_F(MenuTest, SideScreenStopsTheSirenAndKeepsItDown) {
  showMenu();
  driver.until("welcome.ambulance", "frame", "9", 60);
  ASSERT_TRUE(recorder().isPlaying(kSiren));
  menu()->createRateUs();
  EXPECT_FALSE(recorder().isPlaying(kSiren));
  // Counted after the side screen has opened. The 200 ticks that follow are longer than one pass
  // of the ambulance, so a restart on the next pass would raise the count.
  const int startsBefore = plays(kSiren);
  driver.wait(200);
  EXPECT_EQ(plays(kSiren), startsBefore);
  EXPECT_TRUE(clip("ambulance")->isPlaying()) << "the ambulance drives on beneath";
}

}  // namespace
}  // namespace menu_testing
