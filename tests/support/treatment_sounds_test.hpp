#pragma once
// A treatment's sound table, its cue words, and what still sounds once its report is up, checked
// the same for every treatment against the treatment's own table (SoundsTable):
//
//   the controller builds the in-game music (gain 0.3, looping) and its effects with their
//   assets, gains and loops, the ids whose places matter where they are;
//   each listed cue word plays or stops its effect (a word ending in "stop" stops), no near miss
//   is a word, and where the table says so every effect has exactly one word and the stop words
//   are exactly those named;
//   once the plain report stands the cue words are silent, while the report's own sounds have
//   played and the report's buttons still click.
//
//   CLINIC_TREATMENT_SOUNDS_TEST(TT1Test, SoundController_TT1);
//   TT1TestSounds::Table TT1TestSounds::table() { return {...}; }

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/kit/CueTable.hpp"
#include "support/treatment_play_through_test.hpp"

namespace testing_support {

struct SoundsTable {
  // An effect of the controller; its cue words, a word ending in "stop" stopping it.
  struct Effect {
    int id;
    std::string asset;
    double gain = 1;
    bool loops = false;
    std::vector<std::string> words{};
  };
  // A cue word besides the effects' own.
  struct Word {
    std::string word;
    int id;
    Cue action = Cue::Play;
  };
  // A constant whose place matters.
  struct Place {
    int id;
    int at;
    std::string why{};
  };

  int count = 0;                  // the controller's SOUND_COUNT
  std::vector<Effect> effects{};  // those that differ from a one-shot at gain 1, or every one
  bool everyEffect = false;       // effects lists every one, in id order from 0, none past them
  std::optional<int> loops{};     // how many effects loop
  std::vector<int> empty{};       // ids without a sound; every other id has one
  std::vector<Place> places{};
  std::string music{};  // the in-game music's asset

  std::span<const CueRow> cues{};
  std::vector<Word> words{};
  bool everyWord = false;        // the effects' words and `words` are the whole cue table
  bool wordsInOrder = false;     // `words` are the cue table in its order
  bool oneWordAnEffect = false;  // each effect but the wordless has exactly one word playing it
  std::vector<int> wordless{};   // effects no word plays or stops
  std::optional<std::vector<int>> stopped{};  // the effects that have a stop word, exactly
  std::vector<std::string> known{};
  std::vector<std::string> unknown{};

  // Played from the end delay on, once the plain report stands.
  std::vector<Plays> report{};
  // Words played once the report is up besides the cue table's own (the framework's).
  std::vector<std::string> afterTheEnd{};
};

inline bool isStopWord(std::string_view word) {
  return word.size() > 4 && word.substr(word.size() - 4) == "stop";
}

template <class Controller>
void expectTheControllersSounds(const SoundsTable& t) {
  Controller sounds;
  EXPECT_EQ(Controller::SOUND_COUNT, t.count);
  EXPECT_EQ(sounds.sounds.size(), std::size_t(t.count)) << "a slot an id";
  if (t.everyEffect) {
    ASSERT_EQ(t.effects.size(), std::size_t(t.count));
    for (std::size_t i = 0; i < t.effects.size(); ++i)
      EXPECT_EQ(t.effects[i].id, int(i)) << t.effects[i].asset << ": ids are dense in order";
    EXPECT_FALSE(sounds.soundAt(t.count)) << "no effect past the table";
  }
  for (int id = 0; id < t.count; ++id) {
    const bool empty = std::find(t.empty.begin(), t.empty.end(), id) != t.empty.end();
    EXPECT_EQ(sounds.soundAt(id) == nullptr, empty) << "effect " << id;
  }
  for (const SoundsTable::Effect& e : t.effects) {
    SCOPED_TRACE(e.asset);
    const auto* sound = sounds.soundAt(e.id);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->assetClass(), e.asset);
    EXPECT_DOUBLE_EQ(sound->gain(), e.gain);
    EXPECT_EQ(sound->isLooping, e.loops);
  }
  if (t.loops) {
    int loops = 0;
    for (int id = 0; id < t.count; ++id)
      loops += sounds.soundAt(id) && sounds.soundAt(id)->isLooping;
    EXPECT_EQ(loops, *t.loops);
  }
  for (const SoundsTable::Place& p : t.places) EXPECT_EQ(p.id, p.at) << p.why;
  const auto* music = sounds.musicAt(Controller::MUSIC_INGAME1);
  ASSERT_TRUE(music);
  EXPECT_EQ(music->assetClass(), t.music);
  EXPECT_DOUBLE_EQ(music->gain(), 0.3);
  EXPECT_TRUE(music->isLooping);
}

inline void expectTheCueWords(const SoundsTable& t) {
  std::vector<SoundsTable::Word> words = t.words;
  for (const SoundsTable::Effect& e : t.effects)
    for (const std::string& w : e.words)
      words.push_back({w, e.id, isStopWord(w) ? Cue::Stop : Cue::Play});
  for (const SoundsTable::Word& w : words) {
    const auto row = std::find_if(t.cues.begin(), t.cues.end(),
                                  [&](const CueRow& c) { return c.word == w.word; });
    ASSERT_NE(row, t.cues.end()) << w.word;
    EXPECT_EQ(row->id, w.id) << w.word;
    EXPECT_EQ(row->action, w.action) << w.word;
  }
  for (const CueRow& row : t.cues) {
    EXPECT_GE(row.id, 0) << row.word;
    EXPECT_LT(row.id, t.count) << row.word << " names an effect of the controller";
  }
  if (t.wordsInOrder) {
    ASSERT_LE(t.words.size(), t.cues.size());
    for (std::size_t i = 0; i < t.words.size(); ++i)
      EXPECT_EQ(t.cues[i].word, t.words[i].word) << i;
  }
  if (t.everyWord) {
    EXPECT_EQ(t.cues.size(), words.size()) << "one row a word";
  }
  for (int id : t.wordless) {
    for (const CueRow& row : t.cues) EXPECT_NE(row.id, id) << row.word;
  }
  if (t.oneWordAnEffect) {
    for (int id = 0; id < t.count; ++id) {
      if (std::find(t.wordless.begin(), t.wordless.end(), id) != t.wordless.end()) continue;
      EXPECT_EQ(std::count_if(t.cues.begin(), t.cues.end(),
                              [&](const CueRow& c) { return c.id == id && c.action == Cue::Play; }),
                1)
          << "effect " << id;
    }
  }
  if (t.stopped) {
    std::vector<int> stopped;
    for (const CueRow& row : t.cues)
      if (row.action == Cue::Stop) stopped.push_back(row.id);
    std::sort(stopped.begin(), stopped.end());
    std::vector<int> expected = *t.stopped;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(stopped, expected);
  }
  const CuePlayer cues(t.cues);
  for (const std::string& w : t.known) EXPECT_TRUE(cues.knows(w)) << w;
  for (const std::string& w : t.unknown) EXPECT_FALSE(cues.knows(w)) << w;
}

template <class Fixture, class Self, class Controller>
class SoundsTest : public Fixture {
 public:
  using Table = SoundsTable;

 protected:
  void silentOnceTheReportIsUp() {
    const SoundsTable t = Self::table();
    this->showTreatment();
    if (::testing::Test::HasFatalFailure()) return;
    this->cureAll();
    if (::testing::Test::HasFatalFailure()) return;
    this->recorder().clear();
    this->waitUntil("completePopup", "end", this->step()->settings.endDelay + 60);
    for (const Plays& p : t.report) EXPECT_EQ(this->plays(p.asset), p.times) << p.asset;
    this->recorder().clear();
    for (const CueRow& row : t.cues) this->step()->playEffects(row.word);
    for (const std::string& word : t.afterTheEnd) this->step()->playEffects(word);
    EXPECT_EQ(this->recorder().count(rt::SoundLogEntry::Kind::Play), 0);
    EXPECT_EQ(this->recorder().count(rt::SoundLogEntry::Kind::Stop), 0);
    this->tapOn("completePopup.btnNext");
    EXPECT_EQ(this->plays(Controller().soundAt(Controller::SOUND_CLICK)->assetClass()), 1)
        << "the buttons click on the controller itself";
  }
};

}  // namespace testing_support

#define CLINIC_TREATMENT_SOUNDS_TEST(Fixture, Controller)                                  \
  class Fixture##Sounds                                                                    \
      : public ::testing_support::SoundsTest<Fixture, Fixture##Sounds, Controller> {       \
   public:                                                                                 \
    static Table table();                                                                  \
  };                                                                                       \
  TEST(Fixture##SoundTable, TheControllerBuildsItsMusicAndEffects) {                       \
    ::testing_support::expectTheControllersSounds<Controller>(Fixture##Sounds::table());   \
  }                                                                                        \
  TEST(Fixture##SoundTable, EachCueWordPlaysOrStopsItsEffect) {                            \
    ::testing_support::expectTheCueWords(Fixture##Sounds::table());                        \
  }                                                                                        \
  TEST_F(Fixture##Sounds, OnceTheReportIsUpCueWordsAreSilentButTheReportAndButtonsSound) { \
    silentOnceTheReportIsUp();                                                             \
  }
