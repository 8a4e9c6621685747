// The intro chain, tick by tick: each clip started by the one before at its frame, the sounds
// at their frames, the buttons out, Skip at any moment, the laugh once per title screen.

#include <gtest/gtest.h>

#include <map>

#include "menu/MenuTest.hpp"
#include "rt/simple_button.hpp"

namespace menu_testing {
namespace {

const std::vector<std::string> kWatched{
    "welcomeBg", "flowers",   "flowers1",           "ambulance",
    "gameName1", "gameName2", "welTolly2",          "welTolly2.greeting",
    "welTolly1", "btn_Game",  "btn_Game.BtnSetting"};

class IntroTest : public MenuTest {
 protected:
  // frames[t][path]: the clip's frame after tick t (0: right after the menu was shown).
  std::vector<std::map<std::string, int>> frames;
  std::vector<bool> skipShown;
  std::vector<std::vector<std::string>> playedAt;  // the sounds each tick started
  std::vector<std::vector<std::string>> stoppedAt;
  std::size_t logSeen = 0;

  void snapshot() {
    std::map<std::string, int> now;
    for (const auto& p : kWatched) now[p] = frameOf(p);
    frames.push_back(now);
    auto skip = welcome()->child("btn_Skip");
    skipShown.push_back(skip && skip->visible);
    std::vector<std::string> played, stopped;
    for (; logSeen < recorder().log.size(); ++logSeen) {
      const auto& e = recorder().log[logSeen];
      if (e.kind == rt::SoundLogEntry::Kind::Play) played.push_back(e.sound);
      if (e.kind == rt::SoundLogEntry::Kind::Stop) stopped.push_back(e.sound);
    }
    playedAt.push_back(played);
    stoppedAt.push_back(stopped);
  }

  void run(int ticks) {
    if (frames.empty()) snapshot();
    for (int i = 0; i < ticks; ++i) {
      driver.wait(1);
      snapshot();
    }
  }

  // The first tick after which the clip shows the frame; -1 if it never did.
  int when(const std::string& path, int frame) const {
    for (std::size_t t = 0; t < frames.size(); ++t)
      if (frames[t].at(path) == frame) return int(t);
    return -1;
  }
  std::vector<int> ticksPlaying(const std::string& sound) const {
    std::vector<int> out;
    for (std::size_t t = 0; t < playedAt.size(); ++t)
      for (const auto& s : playedAt[t])
        if (s == sound) out.push_back(int(t));
    return out;
  }
  int at(int tick, const std::string& path) const { return frames.at(std::size_t(tick)).at(path); }
};

TEST_F(IntroTest, EachClipStartsTheNextAtItsFrame) {
  showMenu();
  run(420);

  // The background plays at once and, at its frame 8, starts the flowers and the ambulance.
  const int bgRest = when("welcomeBg", 8);
  ASSERT_GT(bgRest, 0);
  EXPECT_EQ(at(bgRest - 1, "ambulance"), 1);
  EXPECT_EQ(at(bgRest, "ambulance"), 2);
  EXPECT_EQ(at(bgRest, "flowers"), 2);
  EXPECT_EQ(at(bgRest, "flowers1"), 2);
  EXPECT_EQ(at(bgRest + 20, "welcomeBg"), 8);

  // The first title text waits for the ambulance's first pass to end at its frame 100.
  const int title1 = when("gameName1", 2);
  ASSERT_GT(title1, bgRest);
  EXPECT_EQ(at(title1 - 1, "gameName1"), 1);
  EXPECT_EQ(at(title1 - 1, "ambulance"), 99);
  EXPECT_EQ(at(title1, "ambulance"), 2);

  // Then the second title text at the first's frame 28, Tolly's greeting at the second's 30.
  const int title2 = when("gameName2", 2);
  ASSERT_GT(title2, title1);
  EXPECT_EQ(at(title2, "gameName1"), 28);
  EXPECT_EQ(at(title2 - 1, "gameName2"), 1);
  const int greet = when("welTolly2", 2);
  ASSERT_GT(greet, title2);
  EXPECT_EQ(at(greet, "gameName2"), 30);

  // Tolly rests at 13 while her greeting plays; its frame 110 sends her on from "goback".
  const int rest = when("welTolly2", 13);
  const int goback = when("welTolly2", 14);
  ASSERT_GT(goback, rest);
  EXPECT_EQ(at(goback - 1, "welTolly2"), 13);
  EXPECT_EQ(at(goback - 1, "welTolly2.greeting"), 109);
  EXPECT_EQ(at(goback, "welTolly2.greeting"), 0)
      << "the greeting lives on Tolly's resting frame only";

  // At her frame 44 her final figure and the buttons come in.
  const int handover = when("welTolly1", 2);
  ASSERT_GT(handover, goback);
  EXPECT_EQ(at(handover, "welTolly2"), 44);
  EXPECT_EQ(at(handover, "btn_Game"), 2);
  EXPECT_EQ(at(handover - 1, "btn_Game"), 1);
  EXPECT_EQ(at(handover + 5, "welTolly2"), 45);

  // The buttons rest at "stop" (10); Skip goes away at the final figure's frame 8.
  const int out = when("btn_Game", 10);
  ASSERT_GT(out, handover);
  EXPECT_EQ(at(out + 30, "btn_Game"), 10);
  const int over = when("welTolly1", 8);
  ASSERT_GT(over, handover);
  EXPECT_TRUE(skipShown[std::size_t(over - 1)]);
  EXPECT_FALSE(skipShown[std::size_t(over)]);
  EXPECT_TRUE(welcome()->buttonsOut());
}

TEST_F(IntroTest, SoundsPlayAtTheirFrames) {
  showMenu();
  run(420);

  const auto appear1 = ticksPlaying(kAppear1);
  ASSERT_EQ(appear1.size(), 2u);
  EXPECT_EQ(at(appear1[0], "gameName1"), 23);
  EXPECT_EQ(at(appear1[1], "welTolly2"), 7);

  const auto appear2 = ticksPlaying(kAppear2);
  ASSERT_EQ(appear2.size(), 1u);
  EXPECT_EQ(at(appear2[0], "gameName2"), 25);
  const auto appear4 = ticksPlaying(kAppear4);
  ASSERT_EQ(appear4.size(), 1u);
  EXPECT_EQ(at(appear4[0], "gameName2"), 30);

  const auto voice = ticksPlaying(kVoice);
  ASSERT_EQ(voice.size(), 1u);
  EXPECT_EQ(at(voice[0], "welTolly2"), 13);
  const int voiceStop = when("welTolly2", 45);
  EXPECT_NE(std::find(stoppedAt[std::size_t(voiceStop)].begin(),
                      stoppedAt[std::size_t(voiceStop)].end(), kVoice),
            stoppedAt[std::size_t(voiceStop)].end());

  const auto music = ticksPlaying(kMusic);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0], when("welTolly2", 14)) << "the music starts at the greeting's frame 110";

  // The siren starts at the ambulance's frame 8 of every pass, and again at 63 and 72.
  const auto siren = ticksPlaying(kSiren);
  ASSERT_GE(siren.size(), 3u);
  EXPECT_EQ(at(siren[0], "ambulance"), 8);
  EXPECT_EQ(at(siren[1], "ambulance"), 63);
  EXPECT_EQ(at(siren[2], "ambulance"), 72);
}

TEST_F(IntroTest, AmbulanceLoopsUntilTheButtonsAreOutThenParksSilently) {
  showMenu();
  run(420);
  const int out = when("btn_Game", 10);
  ASSERT_GT(out, 0);
  // Before the buttons were out it passed frame 17 without stopping.
  for (int t = 1; t < out; ++t) {
    if (at(t, "ambulance") == 17) {
      EXPECT_NE(at(t + 1, "ambulance"), 17);
    }
  }
  run(120);
  auto ambulance = clip("ambulance");
  EXPECT_EQ(ambulance->currentFrame(), 17);
  EXPECT_FALSE(ambulance->isPlaying());
  EXPECT_FALSE(recorder().isPlaying(kSiren));
}

TEST_F(IntroTest, LaughSoundsOncePerTitleScreen) {
  showMenu();
  run(420);
  run(200);  // the laugh clip has looped several times by now
  EXPECT_GT(welcome()->laughCount, 2);
  EXPECT_EQ(plays(kLaugh), 1);
}

// Skip at any moment: the final title, the music, the ambulance driving in to park; no click.
class SkipTest : public MenuTest, public testing::WithParamInterface<int> {};

TEST_P(SkipTest, ShowsTheFinalStateAtOnce) {
  showMenu();
  driver.wait(GetParam());
  recorder().clear();
  driver.tap("btn_Skip");

  EXPECT_FALSE(welcome()->child("btn_Skip")->visible);
  for (const char* name :
       {"welcomeBg", "gameName1", "gameName2", "btn_Game", "welTolly1", "welTolly2", "flowers"}) {
    SCOPED_TRACE(name);
    auto c = clip(name);
    EXPECT_EQ(c->currentLabel(), "end");
    EXPECT_FALSE(c->isPlaying());
  }
  EXPECT_TRUE(welcome()->buttonsOut());
  EXPECT_TRUE(recorder().isPlaying(kMusic));
  EXPECT_EQ(plays(kClick), 0);
  EXPECT_EQ(plays(kAppear4), 0) << "Skip plays none of the intro's appear sounds";

  driver.until("welcome.ambulance", "frame", "17", 120);
  driver.wait(5);
  EXPECT_EQ(frameOf("ambulance"), 17);
  EXPECT_FALSE(clip("ambulance")->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(AtAnyMoment, SkipTest,
                         testing::Values(0, 4, 12, 60, 110, 140, 175, 230, 300, 314));

}  // namespace
}  // namespace menu_testing
