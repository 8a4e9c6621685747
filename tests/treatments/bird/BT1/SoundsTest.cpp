// The treatment's sound table as a table, its cue words as a table (the plain word plays, the
// word ending in "stop" stops), and who still sounds after the end.

#include <algorithm>

#include "BT1Test.hpp"
#include "treatments/bird/BT1/sound/Cues_BT1.hpp"
#include "treatments/bird/BT1/sound/SoundController_BT1.hpp"

namespace bt1_testing {
namespace {

using S = SoundController_BT1;
using Kind = rt::SoundLogEntry::Kind;

struct SoundTableRow {
  int id;
  const char* asset;
  double gain;
  bool loops;
  std::vector<const char*> words;  // its cue words; a word ending in "stop" stops it
};
const SoundTableRow kTable[] = {
    {S::SOUND_CLICK, "ClickSound_BT1", 1, false, {"click"}},
    {S::SOUND_DROP, "DropSound_BT1", 1, false, {"drop"}},
    {S::SOUND_STAR, "StarSound_BT1", 1, false, {"star"}},
    {S::SOUND_POPUP, "PopUp_BT1", 1, false, {"popup"}},
    {S::SOUND_HIGHLIGHT, "HighlightSound_BT1", 1, false, {"highlight"}},
    {S::SOUND_WRITE, "WriteSound_BT1", 1, false, {"write", "writestop"}},
    {S::SOUND_INJECTION, "Injection_BT1", 1, true, {"injection", "injectionstop"}},
    {S::SOUND_THERMOMETER, "Thermometer_BT1", 2, true, {"thermometer", "thermometerstop"}},
    {S::SOUND_TEXTBLINK, "TextBlink_BT1", 1, false, {"textblink"}},
    {S::SOUND_GERM, "GermsSound_BT1", 1, true, {"germ", "germstop"}},
    {S::SOUND_CREAMDROP, "CreamDrop_BT1", 1, false, {"creamdrop"}},
    {S::SOUND_LAUGH, "LaughSound_BT1", 1, false, {"laugh"}},
    {S::SOUND_HURT, "HurtSound_BT1", 1, false, {"hurt"}},
    {S::SOUND_SCREAM, "ScremSound_BT1", 1, false, {"scream"}},
    {S::SOUND_SIP, "SipSound_BT1", 1, true, {"sip"}},
    {S::SOUND_BUBBLE, "BubbleSound_BT1", 1, true, {"bubble"}},
    {S::SOUND_VOMIT, "VomitSound_BT1", 1, false, {"vomit"}},
    {S::SOUND_STAMP, "StampSound_BT1", 1, false, {}},
    {S::SOUND_STOMACHACHE, "BirdStomachache_BT1", 0.5, false, {"stomachache"}},
    {S::SOUND_LASER, "LaserSound_BT1", 0.5, true, {"laser"}},
    {S::SOUND_GERM1, "Germ1_BT1", 1, false, {"germ1"}},
    {S::SOUND_GERM2, "Germ2_BT1", 1, false, {"germ2"}},
    {S::SOUND_SELECT, "Selection_BT1", 1, false, {"select"}},
    {S::SOUND_COMEON, "ComeOn_BT1", 1, false, {"comeon"}},
    {S::SOUND_HURRYUP, "TollyHurryUp_BT1", 1, false, {"hurryup"}},
    {S::SOUND_TOLLYST1, "TollyGreatJobSound_BT1", 1, false, {"tollyst1"}},
    {S::SOUND_TOLLYST2, "GreatEffortSound_BT1", 1, false, {"tollyst2"}},
    {S::SOUND_TOLLYST3, "Tryagain_BT1", 1, false, {"tollyst3"}},
    {S::SOUND_TOLLYH1, "BrilliantSound_BT1", 1, false, {"tollyh1"}},
    {S::SOUND_TOLLYH2, "SuperbSound_BT1", 1, false, {"tollyh2"}},
    {S::SOUND_TOLLYH3, "WelldoneSound_BT1", 1, false, {"tollyh3"}},
    {S::SOUND_SMILY, "SmileySound_BT1", 1, false, {"smily"}},
    {S::SOUND_TOLLYP1, "Doctorthispatientwilllivehospital_BT1", 1, false, {"tollyp1"}},
    {S::SOUND_TOLLYS3, "Ohthatpatientlooksunhealthy_BT1", 1, false, {"tollys3"}},
    {S::SOUND_LEVELUP, "LevelUp_BT1", 1, false, {}},
};

bool endsWithStop(std::string_view w) { return w.size() > 4 && w.substr(w.size() - 4) == "stop"; }

TEST(BT1Sounds, TheControllerBuildsOneMusicAndThirtyFiveEffectsInTheTablesOrder) {
  S sounds;
  ASSERT_EQ(std::size(kTable), std::size_t(S::SOUND_COUNT));
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    const SoundTableRow& r = kTable[i];
    SCOPED_TRACE(r.asset);
    EXPECT_EQ(r.id, int(i)) << "ids are dense in the table's order";
    ASSERT_TRUE(sounds.soundAt(r.id));
    EXPECT_EQ(sounds.soundAt(r.id)->assetClass(), r.asset);
    EXPECT_EQ(sounds.soundAt(r.id)->gain(), r.gain);
    EXPECT_EQ(sounds.soundAt(r.id)->isLooping, r.loops);
  }
  ASSERT_TRUE(sounds.musicAt(S::MUSIC_INGAME1));
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->assetClass(), "IngameSound1_BT1");
  EXPECT_EQ(sounds.musicAt(S::MUSIC_INGAME1)->gain(), 0.3);
  EXPECT_TRUE(sounds.musicAt(S::MUSIC_INGAME1)->isLooping);
}

// Every word of the table has exactly its row, and no other word is known.
TEST(BT1Sounds, EachCueWordPlaysOrStopsItsOwnEffectAndNoOtherWordIsKnown) {
  std::size_t words = 0;
  for (const SoundTableRow& r : kTable)
    for (const char* word : r.words) {
      ++words;
      const auto row = std::find_if(std::begin(cues_bt1::table), std::end(cues_bt1::table),
                                    [&](const CueRow& c) { return c.word == word; });
      ASSERT_NE(row, std::end(cues_bt1::table)) << word;
      EXPECT_EQ(row->id, r.id) << word;
      EXPECT_EQ(row->action, endsWithStop(word) ? Cue::Stop : Cue::Play) << word;
    }
  EXPECT_EQ(std::size(cues_bt1::table), words) << "one row a word";
  const CuePlayer cues(cues_bt1::table);
  for (const char* word : {"levelup", "stamp", "Click", "laser ", "laserstop", "tollys1", ""})
    EXPECT_FALSE(cues.knows(word)) << word;
}

TEST_F(BT1Test, StopWordsStopALoopThatPlays) {
  showTreatment();
  recorder().clear();
  step()->playEffects("germ");
  step()->playEffects("germstop");
  EXPECT_EQ(plays("GermsSound_BT1"), 1);
  EXPECT_EQ(stops("GermsSound_BT1"), 1);
  step()->playEffects("germstop");  // nothing left to stop
  EXPECT_EQ(recorder().count(Kind::Play), 1);
}

TEST_F(BT1Test, OnceTheReportIsUpCueWordsAreSilentButTheReportAndButtonsSound) {
  showTreatment();
  cureAll();
  recorder().clear();
  waitUntil("completePopup", "end", 60);
  EXPECT_EQ(plays("SmileySound_BT1"), 1);
  EXPECT_EQ(plays("TollyGreatJobSound_BT1"), 1);
  EXPECT_EQ(plays("StampSound_BT1"), 0) << "the reports have no stamp";
  recorder().clear();
  for (const char* word : {"star", "laugh", "stomachache", "comeon", "tollyh1", "smily"})
    step()->playEffects(word);
  EXPECT_EQ(recorder().count(Kind::Play), 0);
  tapOn("completePopup.btnNext");
  EXPECT_EQ(plays("ClickSound_BT1"), 1);
}

}  // namespace
}  // namespace bt1_testing
