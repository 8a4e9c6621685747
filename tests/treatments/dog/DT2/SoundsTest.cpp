// The treatment's sound table, its cue words and who still sounds after the end
// (support/treatment_sounds_test.hpp); the words' rule, and the sounds that cross the end.

#include <cctype>
#include <functional>
#include <iterator>

#include "DT2Test.hpp"
#include "support/treatment_sounds_test.hpp"
#include "treatments/dog/DT2/sound/Cues_DT2.hpp"
#include "treatments/dog/DT2/sound/SoundController_DT2.hpp"

namespace dt2_testing {
namespace {

using S = SoundController_DT2;

CLINIC_TREATMENT_SOUNDS_TEST(DT2Test, SoundController_DT2);

// The rows that differ from a plain one-shot at gain 1, and ids whose place in the table matters:
// five work loops, the germs and the eleven toys from the tape player loop.
DT2TestSounds::Table DT2TestSounds::table() {
  return {
      .count = 50,
      .effects =
          {
              {S::SOUND_CLICK, "ClickSound_DT2", 1, false},
              {S::SOUND_WRITE, "WriteSound_DT2", 0.3, false},
              {S::SOUND_INJECTION, "Injection_DT2", 1, true},
              {S::SOUND_GERMS, "GermsMovement_DT2", 0.5, true},
              {S::SOUND_INJGERM, "InjGermsMovement_DT2", 1, true},
              {S::SOUND_WAXMACHINE, "WaxMachine_DT2", 1, true},
              {S::SOUND_TONGUEEXP, "TongueExp_DT2", 1, true},
              {S::SOUND_HEADPHONE, "Headphone_DT2", 1, true},
              {S::SOUND_TAPE, "CassetteRecorder_DT2", 1, true},
              {S::SOUND_TRUMPET, "Saxophone_DT2", 1, true},
              {S::SOUND_PANFLUTE, "Panflute_DT2", 1, true},
              {S::SOUND_ITCHINGEXP, "ItchingExp_DT2", 1, false},
              {S::SOUND_TOLLYST2, "GreatEffort_DT2", 1, false},
              {S::SOUND_TOLLYP1, "Doyouwanttoreturntohospitallobby_DT2", 1, false},
              {S::SOUND_LAUGH, "DogLaugh_DT2", 1, false},
              {S::SOUND_LEVELUP, "LevelUp_DT2", 1, false},
          },
      .loops = 17,
      .places = {{S::SOUND_TAPE, 37}, {S::SOUND_LEVELUP, 49}},
      .music = "IngameSound1_DT2",
      .cues = cues_dt2::table,
      .unknown = {"injection", "levelup", "stamp", "TongueExp", "FD_", "germ5"},
      // The jingle over the in-game music started again.
      .report = {{"LevelUp_DT2", 1},
                 {"IngameSound1_DT2", 1},
                 {"SmileySound_DT2", 1},
                 {"GoodJob_DT2", 1},
                 {"StampSound_DT2", 1}},
  };
}

// A word plays SOUND_ and the word in capitals, except "removegerms" and the toys; the cue table
// holds the 47 words in order, each with one effect.
TEST(DT2Cues, TheCueWordsFollowTheirRuleAndItsExceptions) {
  const char* const words[] = {
      "click",        "drop",        "star",       "popup",        "highlight", "write",
      "germs",        "removegerms", "putgerms",   "miss",         "watersuck", "creamdrop",
      "scream",       "tongueExp",   "itchingExp", "germ1",        "germ2",     "germ3",
      "germ4",        "injgerm",     "waxmachine", "FD_headphone", "pour",      "tollyst1",
      "tollyst2",     "tollyst3",    "smily",      "select",       "tollys1",   "tollys2",
      "tollyh1",      "tollyh2",     "tollyh3",    "tollyp1",      "whoops",    "FD_taperecorder",
      "FD_rattle",    "FD_toy",      "FD_guitar",  "FD_piano",     "FD_drum",   "FD_trumpet",
      "FD_xylophone", "FD_basari",   "FD_violne",  "FD_musictoy",  "laugh"};
  struct Exception {
    const char* word;
    int id;
  };
  const Exception exceptions[] = {{"removegerms", S::SOUND_GERMSREMOVE},
                                  {"FD_headphone", S::SOUND_HEADPHONE},
                                  {"FD_taperecorder", S::SOUND_TAPE},
                                  {"FD_rattle", S::SOUND_RATTLE},
                                  {"FD_toy", S::SOUND_DOLL},
                                  {"FD_guitar", S::SOUND_GUITAR},
                                  {"FD_piano", S::SOUND_PIANO},
                                  {"FD_drum", S::SOUND_DRUM},
                                  {"FD_trumpet", S::SOUND_TRUMPET},
                                  {"FD_xylophone", S::SOUND_XYLOPHONE},
                                  {"FD_basari", S::SOUND_FLUTE},
                                  {"FD_violne", S::SOUND_VIOLNE},
                                  {"FD_musictoy", S::SOUND_PANFLUTE}};
  // The rule's ids by the controller's own names, which the asset table does not carry.
  const std::pair<const char*, int> byName[] = {
      {"CLICK", S::SOUND_CLICK},         {"DROP", S::SOUND_DROP},
      {"STAR", S::SOUND_STAR},           {"POPUP", S::SOUND_POPUP},
      {"HIGHLIGHT", S::SOUND_HIGHLIGHT}, {"WRITE", S::SOUND_WRITE},
      {"GERMS", S::SOUND_GERMS},         {"PUTGERMS", S::SOUND_PUTGERMS},
      {"MISS", S::SOUND_MISS},           {"WATERSUCK", S::SOUND_WATERSUCK},
      {"CREAMDROP", S::SOUND_CREAMDROP}, {"SCREAM", S::SOUND_SCREAM},
      {"TONGUEEXP", S::SOUND_TONGUEEXP}, {"ITCHINGEXP", S::SOUND_ITCHINGEXP},
      {"GERM1", S::SOUND_GERM1},         {"GERM2", S::SOUND_GERM2},
      {"GERM3", S::SOUND_GERM3},         {"GERM4", S::SOUND_GERM4},
      {"INJGERM", S::SOUND_INJGERM},     {"WAXMACHINE", S::SOUND_WAXMACHINE},
      {"POUR", S::SOUND_POUR},           {"TOLLYST1", S::SOUND_TOLLYST1},
      {"TOLLYST2", S::SOUND_TOLLYST2},   {"TOLLYST3", S::SOUND_TOLLYST3},
      {"SMILY", S::SOUND_SMILY},         {"SELECT", S::SOUND_SELECT},
      {"TOLLYS1", S::SOUND_TOLLYS1},     {"TOLLYS2", S::SOUND_TOLLYS2},
      {"TOLLYH1", S::SOUND_TOLLYH1},     {"TOLLYH2", S::SOUND_TOLLYH2},
      {"TOLLYH3", S::SOUND_TOLLYH3},     {"TOLLYP1", S::SOUND_TOLLYP1},
      {"WHOOPS", S::SOUND_WHOOPS},       {"LAUGH", S::SOUND_LAUGH}};
  const auto expected = [&](const std::string& word) {
    for (const Exception& e : exceptions)
      if (word == e.word) return e.id;
    std::string upper = word;
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& [name, id] : byName)
      if (upper == name) return id;
    return -1;
  };
  ASSERT_EQ(std::size(cues_dt2::table), std::size(words));
  for (std::size_t i = 0; i < std::size(words); ++i) {
    SCOPED_TRACE(words[i]);
    EXPECT_EQ(cues_dt2::table[i].word, words[i]);
    EXPECT_EQ(cues_dt2::table[i].id, expected(words[i]));
    EXPECT_EQ(cues_dt2::table[i].action, Cue::Play);
  }
}

TEST_F(DT2Test, TheScenesCheckAtTheStartFindsNothingMissing) {
  showTreatment();
  EXPECT_EQ(step()->startProblems(), std::vector<std::string>{});
}

// The germs' loop from the curtain's opening until the fifth germ is in the tray.
TEST_F(DT2Test, TheGermsSoundFromTheOpenedCurtainToTheLastGermInTheTray) {
  openModule();
  EXPECT_EQ(plays("GermsMovement_DT2"), 0) << "the curtain still opens";
  driver.until("step.curtain", "frame", "12", 20);
  EXPECT_EQ(plays("GermsMovement_DT2"), 1);
  tweezers(Step_DT2::GERMS - 1);
  EXPECT_EQ(stops("GermsMovement_DT2"), 0);
  pressOn("panel2.needleremover");
  moveTo("hitgerm5");
  carryGermToTray();
  EXPECT_GE(stops("GermsMovement_DT2"), 1);
}

// At the end the toy's loop stops, the jingle plays over the in-game music started again, and
// the report's sounds play while every cue word is silent.
// At the end the toy's tune plays alone, and the report stops it.
TEST_F(DT2Test, AtTheEndTheToyPlaysAloneUntilTheReport) {
  showTreatment();
  cureAllButTheLast();
  cureTheLast();
  EXPECT_EQ(plays("Guitar_DT2"), 1);
  EXPECT_GE(stops("IngameSound1_DT2"), 1) << "the toy's tune plays alone";
  waitUntil("completePopup", "end", 140);
  EXPECT_GE(stops("Guitar_DT2"), 1);
  EXPECT_EQ(plays("IngameSound1_DT2"), 2);
}

// The wax machine hums only while it is on the finger: put back unfinished, by a release or by
// the back key's exit popup, it falls silent, and it hums again when it is taken up.
TEST_F(DT2Test, TheWaxMachineStopsHummingWhenItLeavesTheFingerUnfinished) {
  showTreatment();
  tweezers();
  magnifier();
  struct Way {
    const char* how;
    std::function<void(DT2Test&)> putBack;
  };
  const Way ways[] = {
      {"let go off the ear", [](DT2Test& t) { t.letGo(); }},
      {"put back by the back key",
       [](DT2Test& t) {
         t.driver.back();
         t.waitUntil("exitPopup", "end", 10);
         t.tapOn("exitPopup.btnNo");
         ASSERT_EQ(t.step()->GameState_T, "menu");
       }},
  };
  for (const Way& w : ways) {
    SCOPED_TRACE(w.how);
    pressOn("panel2.waxremover");
    for (int m = 0; m < 4; ++m) moveOver(ear("ear1.wax"), m % 2 ? 1 : -1);
    ASSERT_TRUE(recorder().isPlaying("WaxMachine_DT2"));
    w.putBack(*this);
    EXPECT_FALSE(step()->dragObject);
    EXPECT_FALSE(step()->isWaxActDone);
    EXPECT_FALSE(recorder().isPlaying("WaxMachine_DT2"));
  }
  // The moves made before each put-back still count.
  wax(5 * Step_DT2::WAX_MOVES_PER_FRAME - 4 * int(std::size(ways)));
  EXPECT_TRUE(step()->isWaxActDone);
  EXPECT_FALSE(recorder().isPlaying("WaxMachine_DT2"));
}

}  // namespace
}  // namespace dt2_testing
