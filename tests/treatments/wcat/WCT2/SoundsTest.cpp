// The treatment's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp); every word played through the scene, the empty slot and
// the silent words, and the praise.

#include <gtest/gtest.h>

#include "PawsTest.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/wcat/WCT2/sound/Cues_WCT2.hpp"
#include "treatments/wcat/WCT2/sound/SoundController_WCT2.hpp"

namespace wct2_testing {
namespace {

using S = SoundController_WCT2;
using Kind = rt::SoundLogEntry::Kind;

CLINIC_TREATMENT_SOUNDS_TEST(PawsTest, SoundController_WCT2);

// The rows that differ from a plain effect, and the order of the last voices; slot 6 stays
// empty.
PawsTestSounds::Table PawsTestSounds::table() {
  return {
      .count = 35,
      .effects =
          {
              {S::SOUND_CLICK, "ClickSound_WCT2", 1, false},
              {S::SOUND_STAR, "StarSound_WCT2", 1, false},
              {S::SOUND_WRITE, "WriteSound_WCT2", 0.3, true},
              {S::SOUND_CATPOS, "CatPositive_WCT2", 1, false},
              {S::SOUND_INJECTION, "Injection_WCT2", 1, true},
              {S::SOUND_REMOVE, "RemoveNeedle_WCT2", 1, false},
              {S::SOUND_CATHURT, "HurtSound_WCT2", 1, false},
              {S::SOUND_TOLLYST1, "GoodJob_WCT2", 1, false},
              {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_WCT2", 1, false},
              {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_WCT2", 1, false},
              {S::SOUND_LEVELUP, "LevelUp_WCT2", 1, false},
          },
      .empty = {S::SOUND_TOWEL},
      .places = {{S::SOUND_TOLLYP1, 32}, {S::SOUND_TOLLYS3, 33}, {S::SOUND_LEVELUP, 34}},
      .music = "IngameSound1_WCT2",
      .cues = cues_wct2::table,
      .wordless = {S::SOUND_LEVELUP, S::SOUND_CATPOS},
      .unknown = {"Ice", "ice ", "levelup", "catpositive", ""},
      .report = {{"SmileySound_WCT2", 1}, {"GoodJob_WCT2", 1}},
  };
}

// Every cue word and the effect it plays or stops; "catpos" is the laugh.
TEST_F(PawsTest, EveryCueWordPlaysOrStopsItsEffect) {
  showTreatment();
  struct Row {
    const char* word;
    const char* asset;  // empty: the empty slot, which sounds nothing
    Kind kind;
  };
  const Row rows[] = {
      {"click", "ClickSound_WCT2", Kind::Play},
      {"drop", "DropSound_WCT2", Kind::Play},
      {"star", "StarSound_WCT2", Kind::Play},
      {"popup", "PopUp_WCT2", Kind::Play},
      {"highlight", "HighlightSound_WCT2", Kind::Play},
      {"write", "WriteSound_WCT2", Kind::Play},
      {"writestop", "WriteSound_WCT2", Kind::Stop},
      {"towel", "", Kind::Play},
      {"towelstop", "", Kind::Stop},
      {"catpos", "CatLaugh_WCT2", Kind::Play},
      {"catneg1", "CatNegative1_WCT2", Kind::Play},
      {"catneg2", "CatNegative2_WCT2", Kind::Play},
      {"bandage", "Bandage_WCT2", Kind::Play},
      {"injection", "Injection_WCT2", Kind::Play},
      {"injectionstop", "Injection_WCT2", Kind::Stop},
      {"remove", "RemoveNeedle_WCT2", Kind::Play},
      {"stiches", "Stiches_WCT2", Kind::Play},
      {"catlaugh", "CatLaugh_WCT2", Kind::Play},
      {"scream", "CatScream_WCT2", Kind::Play},
      {"hurt", "HurtSound_WCT2", Kind::Play},
      {"ice", "IceSound_WCT2", Kind::Play},
      {"thorn", "ThornSound_WCT2", Kind::Play},
      {"eat", "EatSound_WCT2", Kind::Play},
      {"creamhurt", "CreamHurt_WCT2", Kind::Play},
      {"tollyst1", "GoodJob_WCT2", Kind::Play},
      {"tollyst2", "Goodtry_WCT2", Kind::Play},
      {"tollyst3", "TryOnceAgain_WCT2", Kind::Play},
      {"smily", "SmileySound_WCT2", Kind::Play},
      {"select", "Selection_WCT2", Kind::Play},
      {"tollys1", "ComeOn_WCT2", Kind::Play},
      {"tollys2", "HelpItsanemergency_WCT2", Kind::Play},
      {"tollyh1", "KeepItUp_WCT2", Kind::Play},
      {"tollyh2", "GoodWork_WCT2", Kind::Play},
      {"tollyh3", "VeryGood_WCT2", Kind::Play},
      {"tollyp1", "Doyouwanttoreturntohospitallobby_WCT2", Kind::Play},
      {"tollys3", "Ohthatpatientlooksunhealthy_WCT2", Kind::Play},
  };
  EXPECT_EQ(std::size(rows), std::size(cues_wct2::table)) << "a row here for every word";
  for (const Row& r : rows) {
    SCOPED_TRACE(r.word);
    const int before = recorder().count(r.kind);
    const int beforeThis = r.asset[0] ? recorder().count(r.kind, r.asset) : 0;
    step()->playEffects(r.word);
    if (r.asset[0])
      EXPECT_EQ(recorder().count(r.kind, r.asset), beforeThis + 1);
    else
      EXPECT_EQ(recorder().count(r.kind), before) << "the empty slot sounds nothing";
  }
  EXPECT_EQ(plays("CatPositive_WCT2"), 0) << "no word plays the positive meow";
}

TEST_F(PawsTest, TheSilentWordsAndTheEmptySlotPlayNothingAndFailNothing) {
  showTreatment();
  recorder().clear();
  for (const std::string_view word : cues_wct2::silent) step()->playEffects(word);
  for (const char* word : {"Ice", "ice ", "levelup", "catpositive", ""}) step()->playEffects(word);
  step()->playSound(S::SOUND_TOWEL);
  step()->stopSound(S::SOUND_TOWEL);
  step()->sounds()->stopAllSoundEffects();
  EXPECT_EQ(recorder().count(Kind::Play), 0);
  EXPECT_EQ(plays("LevelUp_WCT2"), 0) << "no word names the end jingle";
}

// Praise voices in turn with every star: one, two, three, none, and again; a close-up that
// closes between two stars starts the list again.
TEST_F(PawsTest, TheStarsPraiseInTurnAndACloseUpStartsThePraiseAgain) {
  showTreatment();
  recorder().clear();
  cureAll();
  EXPECT_EQ(plays("StarSound_WCT2"), 8);
  // Injection 1, needles 2, ice 3, ointment none; the thread's star comes as its close-up has
  // closed and started the list again: thread 1, bandage 2; glue again after a close-up: 1,
  // food 2.
  EXPECT_EQ(plays("KeepItUp_WCT2"), 3);
  EXPECT_EQ(plays("GoodWork_WCT2"), 3);
  EXPECT_EQ(plays("VeryGood_WCT2"), 1);
}

TEST_F(PawsTest, ACloseUpClosedBetweenTwoStarsStartsThePraiseAgain) {
  showTreatment();
  injection();
  needles();
  ice();
  recorder().clear();
  openStitches();
  tapOn("zoomPanel.btnPanelClose");
  waitUntil("zoomPanel", "zoomEnd", 10);
  ointment();  // the fourth star would be silent without the close-up between
  EXPECT_EQ(plays("KeepItUp_WCT2"), 1);
}

}  // namespace
}  // namespace wct2_testing
