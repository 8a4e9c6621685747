// The treatment's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp); every word played through the scene, and the praise.

#include <gtest/gtest.h>

#include "BurnsTest.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/wcat/WCT1/sound/Cues_WCT1.hpp"
#include "treatments/wcat/WCT1/sound/SoundController_WCT1.hpp"

namespace wct1_testing {
namespace {

using S = SoundController_WCT1;
using Kind = rt::SoundLogEntry::Kind;

// Brings in the shared sound tests for this treatment; they take what is particular to it from
// table(), defined below.
CLINIC_TREATMENT_SOUNDS_TEST(BurnsTest, SoundController_WCT1);

// The rows that differ from a plain effect, and the order of the last voices.
BurnsTestSounds::Table BurnsTestSounds::table() {
  // The cue words and the sound ids are not one to one. The end jingle is listed as wordless
  // because no word plays it, and "levelup" is therefore among the unknown words. "Fan" and "fan "
  // are there because a word must match exactly: another case or a trailing space makes it a
  // different word. A new effect or word has to be entered here as well as in the treatment's own
  // tables.
  return {
      .count = 37,
      .effects =
          {
              {S::SOUND_CLICK, "ClickSound_WCT1", 1, false},
              {S::SOUND_STAR, "StarSound_WCT1", 0.5, false},
              {S::SOUND_WRITE, "WriteSound_WCT1", 0.3, false},
              {S::SOUND_TOWEL, "TowelSound_WCT1", 3, false},
              {S::SOUND_INJECTION, "Injection_WCT1", 1, true},
              {S::SOUND_SCAN, "Scan_WCT1", 1, true},
              {S::SOUND_FAN, "FanSound_WCT1", 1, true},
              {S::SOUND_CATLAUGH, "CatLaugh_WCT1", 3, false},
              {S::SOUND_MONITER, "Heartbeatmonitor_WCT1", 1, true},
              {S::SOUND_FASTBEAT, "FastHeartbeat_WCT1", 1, true},
              {S::SOUND_SLOWBEAT, "SlowHeartbeat_WCT1", 1, true},
              {S::SOUND_CATHURT, "CatHurt_WCT1", 3, false},
              {S::SOUND_STAMP, "StampSound_WCT1", 3, false},
              {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_WCT1", 1, false},
              {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_WCT1", 1, false},
              {S::SOUND_SCISSOR, "ScissorSound_GamePlay", 1, true},
              {S::SOUND_LEVELUP, "LevelUp_WCT1", 1, false},
          },
      .places = {{S::SOUND_TOLLYP1, 33}, {S::SOUND_TOLLYS3, 34}, {S::SOUND_SCISSOR, 35}},
      .music = "IngameSound1_WCT1",
      .cues = cues_wct1::table,
      .wordless = {S::SOUND_LEVELUP},
      .unknown = {"Fan", "fan ", "levelup", ""},
      .report = {{"SmileySound_WCT1", 1}, {"TollyGreatJobSound_WCT1", 1}},
  };
}

// Every cue word and the effect it plays or stops; "catpos" is the laugh.
TEST_F(BurnsTest, EveryCueWordPlaysOrStopsItsEffect) {
  // Feeds each word to the running scene and looks in the sound log for exactly one more entry of
  // the right kind under the right asset.
  showTreatment();
  struct Row {
    const char* word;
    const char* asset;
    Kind kind;
  };
  // The order matters for the words that stop a sound: "towelstop", "injectionstop" and "scanstop"
  // each stand after the word that starts theirs. Two words may share an asset, as "catpos" and
  // "catlaugh" do, so the rows are told apart by word and not by asset.
  const Row rows[] = {
      {"click", "ClickSound_WCT1", Kind::Play},
      {"drop", "DropSound_WCT1", Kind::Play},
      {"star", "StarSound_WCT1", Kind::Play},
      {"popup", "PopUp_WCT1", Kind::Play},
      {"highlight", "HighlightSound_WCT1", Kind::Play},
      {"writestop", "WriteSound_WCT1", Kind::Stop},
      {"towel", "TowelSound_WCT1", Kind::Play},
      {"towelstop", "TowelSound_WCT1", Kind::Stop},
      {"catpos", "CatLaugh_WCT1", Kind::Play},
      {"catneg1", "CatNegative1_WCT1", Kind::Play},
      {"catneg2", "CatNegative2_WCT1", Kind::Play},
      {"bandage", "Bandage_WCT1", Kind::Play},
      {"injection", "Injection_WCT1", Kind::Play},
      {"injectionstop", "Injection_WCT1", Kind::Stop},
      {"scan", "Scan_WCT1", Kind::Play},
      {"scanstop", "Scan_WCT1", Kind::Stop},
      {"found", "Found_WCT1", Kind::Play},
      {"catscream", "CatScream_WCT1", Kind::Play},
      {"fan", "FanSound_WCT1", Kind::Play},
      {"catlaugh", "CatLaugh_WCT1", Kind::Play},
      {"moniter", "Heartbeatmonitor_WCT1", Kind::Play},
      {"fastbeat", "FastHeartbeat_WCT1", Kind::Play},
      {"slowbeat", "SlowHeartbeat_WCT1", Kind::Play},
      {"cathurt", "CatHurt_WCT1", Kind::Play},
      {"catsobbing", "CatSobbing_WCT1", Kind::Play},
      {"tollyst1", "TollyGreatJobSound_WCT1", Kind::Play},
      {"tollyst2", "GreatEffortSound_WCT1", Kind::Play},
      {"tollyst3", "TryOnceMoreSound_WCT1", Kind::Play},
      {"smily", "SmileySound_WCT1", Kind::Play},
      {"select", "Selection_WCT1", Kind::Play},
      {"tollys1", "ComeOn_WCT1", Kind::Play},
      {"tollys2", "TollyHurryUp_WCT1", Kind::Play},
      {"tollys3", "Ohthatpatientlooksunhealthy_WCT1", Kind::Play},
      {"tollyh1", "FantasticWorkSound_WCT1", Kind::Play},
      {"tollyh2", "Goinggreat_WCT1", Kind::Play},
      {"tollyh3", "TollyIntelligentSound_WCT1", Kind::Play},
      {"tollyp1", "Doctorthispatientwilllivehospital_WCT1", Kind::Play},
      {"scissor", "ScissorSound_GamePlay", Kind::Play},
  };
  // Comparing the sizes makes a word added to the cue table fail here until it has a row of its
  // own.
  EXPECT_EQ(std::size(rows), std::size(cues_wct1::table)) << "a row here for every word";
  step()->playSound(S::SOUND_WRITE);  // no word starts it; the panels stop it
  for (const Row& r : rows) {
    SCOPED_TRACE(r.word);
    // The log is not cleared between rows, so only the difference counts. When "catlaugh" is
    // reached, "catpos" has already played the same laugh, and a fixed count of 1 would be wrong.
    const int before = recorder().count(r.kind, r.asset);
    step()->playEffects(r.word);
    EXPECT_EQ(recorder().count(r.kind, r.asset), before + 1);
  }
}

TEST_F(BurnsTest, LoopsStartOnceAndTheSilentWordsPlayNothing) {
  showTreatment();
  // Drops what the opening scene has played. No frame passes between here and the last check, so
  // the log holds only what the words below cause.
  recorder().clear();
  // The second "fastbeat" finds its loop already running and must not start it again, while
  // "slowbeat" starts beside it without stopping it. Three words thus make two plays.
  for (const char* word : {"fastbeat", "fastbeat", "slowbeat"}) step()->playEffects(word);
  EXPECT_TRUE(recorder().isPlaying("FastHeartbeat_WCT1"));
  EXPECT_TRUE(recorder().isPlaying("SlowHeartbeat_WCT1")) << "both beats run side by side";
  // Silent words are known to the cue table but have no sound; the words in the next loop are not
  // known at all. Both must pass without a play.
  for (const std::string_view word : cues_wct1::silent) step()->playEffects(word);
  for (const char* word : {"Fan", "fan ", "levelup", ""}) step()->playEffects(word);
  EXPECT_EQ(plays("FanSound_WCT1"), 0);
  EXPECT_EQ(plays("LevelUp_WCT1"), 0) << "no word names the end jingle";
  // The total over all assets catches a stray sound of any name, which the checks on single assets
  // above would miss.
  EXPECT_EQ(recorder().count(Kind::Play), 2) << "the fast beat once, the slow beat once";
}

// Praise voices in turn with every star: one, two, three, none, and again.
TEST_F(BurnsTest, TheStarsPraiseInTurn) {
  showTreatment();
  // Cleared before the cure, so that the counts below belong to its stars alone.
  recorder().clear();
  cureAll();
  // Eight stars go twice through a round of four: stars 1 and 5 bring this voice, 2 and 6 the
  // next, 3 and 7 the third, and 4 and 8 no voice. Each voice is therefore heard twice.
  EXPECT_EQ(plays("FantasticWorkSound_WCT1"), 2);
  EXPECT_EQ(plays("Goinggreat_WCT1"), 2);
  EXPECT_EQ(plays("TollyIntelligentSound_WCT1"), 2);
  // The cure has nine steps but eight stars, because the bandage earns its star only when the
  // scissors have cut it off.
  EXPECT_EQ(plays("StarSound_WCT1"), 8);
}

}  // namespace
}  // namespace wct1_testing
