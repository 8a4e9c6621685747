/*
 * Checks the sound back end that plays nothing aloud: it logs the calls made on it and its
 * channels, and works out from sound lengths and advanced time which channels would still be
 * playing. Time moves only when a test advances the recorder, so the ends of sounds can be checked
 * to the tick. The log and the set of running channels are separate: clearing or disabling the log
 * leaves the channels running, and a finished channel still adds to the log.
 */
#include "rt/sound_recorder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "rt/stage.hpp"
#include "sound_test_folder.hpp"

namespace {

using Kind = rt::SoundLogEntry::Kind;
// The stage's step in seconds. The ten-minute test below counts 25 ticks to a second, which makes
// it 0.04.
constexpr double TICK = rt::Stage::SECONDS_PER_TICK;

class SoundRecorderTest : public ::testing::Test {
 protected:
  // Advances one tick at a time, as a running stage would, rather than in one large step.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) recorder.advance(TICK);
  }
  // Ticks a sound of this length plays, counted as the stage does.
  static int ticksOf(double seconds) { return int(std::ceil(seconds / TICK - 1e-9)); }

  SoundTestFolder folder;  // no recordings: every sound is made from its name
  std::shared_ptr<rt::SoundLibrary> library = std::make_shared<rt::SoundLibrary>(folder.root());
  // Declared after library because its initializer uses that pointer.
  rt::SoundRecorder recorder{library};
};

TEST_F(SoundRecorderTest, LogsPlaysVolumesStopsAndStopAllInOrder) {
  auto click = recorder.play("ClickSound_GamePlay", 0.8, 0, 1);
  auto music = recorder.play("IngameSound_GamePlay", 0.24, 0.5, rt::LOOP_FOREVER);
  music->setVolume(0, 0);
  click->stop();
  music->setVolume(0.24);
  recorder.stopAll();

  struct Expected {
    Kind kind;
    const char* sound;
    double volume;
    double pan;
    int loops;
  };
  // A Stop entry repeats the sound's volume and loop count. stopAll() logs a single entry with no
  // name, although the music is still playing then, and adds no Stop for it.
  const Expected expected[] = {
      {Kind::Play, "ClickSound_GamePlay", 0.8, 0, 1},
      {Kind::Play, "IngameSound_GamePlay", 0.24, 0.5, rt::LOOP_FOREVER},
      {Kind::Volume, "IngameSound_GamePlay", 0, 0, rt::LOOP_FOREVER},
      {Kind::Stop, "ClickSound_GamePlay", 0.8, 0, 1},
      {Kind::Volume, "IngameSound_GamePlay", 0.24, 0, rt::LOOP_FOREVER},
      {Kind::StopAll, "", 0, 0, 0},
  };
  // An assert, because the loop below indexes expected by the log's size.
  ASSERT_EQ(recorder.log.size(), std::size(expected));
  for (std::size_t i = 0; i < recorder.log.size(); ++i) {
    const auto& e = recorder.log[i];
    EXPECT_EQ(e.kind, expected[i].kind) << i;
    EXPECT_EQ(e.sound, expected[i].sound) << i;
    EXPECT_DOUBLE_EQ(e.volume, expected[i].volume) << i;
    EXPECT_DOUBLE_EQ(e.pan, expected[i].pan) << i;
    EXPECT_EQ(e.loops, expected[i].loops) << i;
  }
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(click->isPlaying());
}

TEST_F(SoundRecorderTest, VolumesAndPansAreClamped) {
  struct Case {
    double volume, pan, loggedVolume, loggedPan;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Volume is held to 0..1 and pan to -1..1, and NaN becomes 0 for both. NaN compares unequal to
  // everything, so one that slipped into the log would fail the checks below.
  const Case cases[] = {
      {12, 0, 1, 0},    {1.6, 0, 1, 0},   {-0.5, 0, 0, 0},
      {nan, nan, 0, 0}, {0.5, 3, 0.5, 1}, {0.5, -7, 0.5, -1},
  };
  for (const auto& c : cases) {
    recorder.clear();
    auto ch = recorder.play("Zap", c.volume, c.pan, 1);
    ch->setVolume(c.volume, c.pan);
    // One entry from play and one from setVolume, so both ways in must clamp alike.
    ASSERT_EQ(recorder.log.size(), 2u);
    for (const auto& e : recorder.log) {
      EXPECT_EQ(e.volume, c.loggedVolume) << c.volume;
      EXPECT_EQ(e.pan, c.loggedPan) << c.pan;
    }
  }
}

TEST_F(SoundRecorderTest, AChannelEndsWhenItsSoundHasPlayed) {
  const double seconds = library->duration("PopSound");
  auto ch = recorder.play("PopSound", 1, 0, 1);
  // ticksOf rounds up: a 0.5 s sound takes 12.5 ticks of 0.04 s and so ends on the 13th. Its small
  // 1e-9 allowance keeps rounding noise on an exact multiple from costing an extra tick. Stopping
  // one tick short shows that the sound does not end early.
  ticks(ticksOf(seconds) - 1);
  EXPECT_TRUE(ch->isPlaying());
  EXPECT_TRUE(recorder.isPlaying("PopSound"));
  ticks(1);
  EXPECT_FALSE(ch->isPlaying());
  EXPECT_FALSE(recorder.isPlaying("PopSound"));
}

TEST_F(SoundRecorderTest, LoopsPlayTheirLengthTimesTheLoopCount) {
  const double seconds = library->duration("Sparkle");
  auto once = recorder.play("Sparkle", 1, 0, 1);
  auto thrice = recorder.play("Sparkle", 1, 0, 3);
  ticks(ticksOf(seconds));
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(thrice->isPlaying());
  // The total length is rounded up once, not per loop. For a 0.5 s sound three loops are 1.5 s, or
  // 38 ticks rather than 3 * 13 = 39; after the first 13 this runs 24 more, to tick 37, and the
  // last one follows below.
  ticks(ticksOf(3 * seconds) - ticksOf(seconds) - 1);
  EXPECT_TRUE(thrice->isPlaying());
  ticks(1);
  EXPECT_FALSE(thrice->isPlaying());
}

TEST_F(SoundRecorderTest, ALongLoopPlaysOn) {
  auto music = recorder.play("IngameSound1_DT1", 0.24, 0, rt::LOOP_FOREVER);
  // 15000 ticks, far more than one pass through the music, so the channel must not end with its
  // first loop.
  ticks(25 * 600);  // ten minutes
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundRecorderTest, LoopCountsBelowOnePlayOnce) {
  const double seconds = library->duration("Tick");
  // A loop count of 0 must neither skip the sound nor repeat it without end.
  auto ch = recorder.play("Tick", 1, 0, 0);
  ticks(ticksOf(seconds));
  EXPECT_FALSE(ch->isPlaying());
}

TEST_F(SoundRecorderTest, StopAllEndsEveryChannel) {
  auto a = recorder.play("A", 1, 0, 5);
  auto b = recorder.play("B", 1, 0, rt::LOOP_FOREVER);
  EXPECT_EQ(recorder.playingCount(), 2);
  recorder.stopAll();
  EXPECT_FALSE(a->isPlaying());
  EXPECT_FALSE(b->isPlaying());
  EXPECT_EQ(recorder.playingCount(), 0);
}

TEST_F(SoundRecorderTest, CallsOnAFinishedChannelAreStillLogged) {
  auto ch = recorder.play("Blip", 1, 0, 1);
  // Five ticks past the end, so the two calls below reach a channel that has already finished.
  ticks(ticksOf(library->duration("Blip")) + 5);
  ch->setVolume(0.5);
  ch->stop();
  EXPECT_EQ(recorder.count(Kind::Volume, "Blip"), 1);
  EXPECT_EQ(recorder.count(Kind::Stop, "Blip"), 1);
}

TEST_F(SoundRecorderTest, QueryHelpers) {
  // The returned channel is dropped at once, yet the sound plays on, as the last check of this
  // test shows. No tick passes in between, so it cannot have run out.
  recorder.play("Click", 0.8, 0, 1);
  recorder.play("Yay", 0.6, 0, 1)->stop();
  recorder.play("Click", 0.4, 0, 1);
  EXPECT_EQ(recorder.count(Kind::Play), 3);
  EXPECT_EQ(recorder.count(Kind::Play, "Click"), 2);
  EXPECT_EQ(recorder.count(Kind::Stop), 1);
  ASSERT_EQ(recorder.playsOf("Click").size(), 2u);
  EXPECT_DOUBLE_EQ(recorder.playsOf("Click")[1].volume, 0.4);
  EXPECT_EQ(recorder.playedNames(), (std::vector<std::string>{"Click", "Yay", "Click"}));
  recorder.clear();
  EXPECT_TRUE(recorder.log.empty());
  EXPECT_TRUE(recorder.isPlaying("Click")) << "clearing the log does not stop sounds";
}

TEST_F(SoundRecorderTest, AChannelMayOutliveItsRecorder) {
  auto own = std::make_unique<rt::SoundRecorder>(library);
  auto ch = own->play("Click", 1, 0, rt::LOOP_FOREVER);
  // The channel is held by the test and must cope with its recorder being gone: it reports not
  // playing, and later calls on it do no harm.
  own.reset();
  EXPECT_FALSE(ch->isPlaying());
  ch->setVolume(1);
  ch->stop();
}

TEST_F(SoundRecorderTest, WithoutALogChannelsStillRun) {
  rt::SoundRecorder silent(library, /*keepLog=*/false);
  auto ch = silent.play("Click", 1, 0, 1);
  ch->setVolume(0.2);
  EXPECT_TRUE(ch->isPlaying());
  // stopAll() must reach the channels through the recorder's own bookkeeping, since there is no
  // log to find them by.
  silent.stopAll();
  EXPECT_FALSE(ch->isPlaying());
  EXPECT_TRUE(silent.log.empty());
}

}  // namespace
