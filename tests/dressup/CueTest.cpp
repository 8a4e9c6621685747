// The screen's cue words on the recorder: 27 words play SOUND_ and the word in capitals, 23
// of them stop it again; any other word sounds nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "dressup/DressupTest.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

namespace dressup_testing {
namespace {

using Kind = rt::SoundLogEntry::Kind;

const std::vector<std::string> kPlayWords{
    "click",  "watch",       "laugh",           "clap",      "wow",         "superb",  "awesome",
    "hdiag1", "greatchoice", "fabulous",        "fantastic", "comeon",      "hurryup", "thanks",
    "star",   "helpdressup", "whatshouldiwear", "douthink",  "notthat",     "giggle",  "haha",
    "lala",   "camera",      "hammer",          "injection", "thermometer", "scissor"};
// These words are played by playEffects but left running by stopEffects; 27 play words less these
// 4 give the 23 stop words counted below.
const std::vector<std::string> kPlayedButNeverStopped{"click", "watch", "laugh", "clap"};

// The asset the hub's table gives SOUND_<WORD>, found by the id's name.
std::string assetOfWord(const std::string& word) {
  // Digits pass through toupper unchanged, so "hdiag1" looks for SOUND_HDIAG1. The cast matters
  // because toupper is undefined for a negative char.
  std::string id = "SOUND_";
  for (char c : word) id += char(std::toupper(static_cast<unsigned char>(c)));
  for (const auto& row : SoundController_GamePlay::SOUND_TABLE)
    if (row.name == id) return std::string(row.assetClass);
  // A word without a row gives this text instead of an empty string, so a failed comparison shows
  // which id was looked for.
  return "(no " + id + ")";
}

class DressupCueTest : public DressupTest {};

TEST_F(DressupCueTest, EachPlayWordSoundsItsOwnId) {
  showScreen();
  ASSERT_EQ(kPlayWords.size(), 27u);
  for (const auto& word : kPlayWords) {
    // The log is emptied for each word, so played() holds this word's sounds alone. Comparing with
    // a list of one also fails a word that sounds twice or sets off a second sound.
    recorder().clear();
    screen->playEffects(word);
    ASSERT_EQ(played(), std::vector<std::string>{assetOfWord(word)}) << word;
  }
}

TEST_F(DressupCueTest, EachStopWordStopsItsSoundAndFourWordsStopNothing) {
  showScreen();
  int stopWords = 0;
  for (const auto& word : kPlayWords) {
    screen->playEffects(word);
    // Cleared between play and stop, so that the count below sees only what stopEffects logged.
    recorder().clear();
    screen->stopEffects(word);
    const bool neverStopped =
        std::count(kPlayedButNeverStopped.begin(), kPlayedButNeverStopped.end(), word) > 0;
    EXPECT_EQ(recorder().count(Kind::Stop, assetOfWord(word)), neverStopped ? 0 : 1) << word;
    if (!neverStopped) ++stopWords;
  }
  EXPECT_EQ(stopWords, 23);
}

TEST_F(DressupCueTest, WordsOutsideTheTablesSoundAndStopNothing) {
  showScreen();
  recorder().clear();
  // "CLICK" shows that words are matched by case, since "click" is a play word; the empty word
  // must be harmless too.
  for (const char* word : {"drop", "", "CLICK", "eat", "lotsofstuff"}) {
    screen->playEffects(word);
    screen->stopEffects(word);
  }
  EXPECT_TRUE(recorder().log.empty());
}

}  // namespace
}  // namespace dressup_testing
