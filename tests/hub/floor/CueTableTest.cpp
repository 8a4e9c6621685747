// The floor's cue words, played through the hub's sound controller onto the recorder.

#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "hub/floor/FloorCues.hpp"
#include "hub/floor/FloorTest.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

namespace floor_testing {
namespace {

using S = SoundController_GamePlay;

// The floor's 70 words.
constexpr const char* kWords[] = {"click",
                                  "laugh",
                                  "star",
                                  "welcomedoctor",
                                  "letshavefun",
                                  "giggle",
                                  "haha",
                                  "lala",
                                  "diag1",
                                  "diag2",
                                  "diag3",
                                  "diag4",
                                  "diag5",
                                  "ohno",
                                  "petwrong",
                                  "exitdiag",
                                  "newdaydiag",
                                  "hdiag1",
                                  "hdiag3",
                                  "hdiag4",
                                  "hdiag5",
                                  "hdiag6",
                                  "hdiag7",
                                  "hdiag8",
                                  "hdiag9",
                                  "hdiag10",
                                  "hdiag11",
                                  "smily",
                                  "whattoeat",
                                  "delicious",
                                  "yummy",
                                  "notepadopen",
                                  "notepadclose",
                                  "ring",
                                  "hi",
                                  "door",
                                  "thanks",
                                  "eat",
                                  "drink",
                                  "pour",
                                  "shake1",
                                  "shake2",
                                  "shake3",
                                  "camera",
                                  "rain",
                                  "snowfall",
                                  "plane",
                                  "patientycat",
                                  "patientwcat",
                                  "patientrabbit",
                                  "patientturtle",
                                  "patientparrot",
                                  "patientbird",
                                  "patientdog",
                                  "levelup",
                                  "updiag1",
                                  "mobile",
                                  "takecall",
                                  "parrotbirdlobby",
                                  "bunnydoglobby",
                                  "catlobby",
                                  "turtlelobby",
                                  "fight",
                                  "write",
                                  "select",
                                  "cheer",
                                  "thunder",
                                  "scooter",
                                  "cylinder",
                                  "calender"};

// The words that do not follow SOUND_ and the word in capitals.
const std::map<std::string, int> kExceptions{{"petwrong", S::SOUND_PETNO},
                                             {"patientycat", S::SOUND_CATAFRAID},
                                             {"patientwcat", S::SOUND_CATAFRAID},
                                             {"patientrabbit", S::SOUND_RABBITAFRAID},
                                             {"patientturtle", S::SOUND_TURTLEAFRAID},
                                             {"patientparrot", S::SOUND_BIRDAFRAID},
                                             {"patientbird", S::SOUND_BIRDAFRAID},
                                             {"patientdog", S::SOUND_DOGAFRAID}};

// Finds a row by its name rather than by its index, and takes the first match. An unknown name
// gives an empty string, which the caller has to test before using it as an asset.
std::string assetOfName(const std::string& idName) {
  for (const auto& row : S::SOUND_TABLE)
    if (row.name == idName) return std::string(row.assetClass);
  return {};
}

// Works out the asset independently of the floor's own cue table, so the two can disagree. "door"
// becomes "SOUND_DOOR" and is looked up by that name; "petwrong" is caught by the exceptions first
// and indexes the table at SOUND_PETNO.
std::string expectedAsset(const std::string& word) {
  if (auto e = kExceptions.find(word); e != kExceptions.end())
    return std::string(S::SOUND_TABLE[e->second].assetClass);
  std::string idName = "SOUND_";
  // toupper is undefined for negative values, which a plain char can hold, so each character
  // passes through unsigned char first.
  for (char c : word) idName += char(std::toupper(static_cast<unsigned char>(c)));
  return assetOfName(idName);
}

// Adds nothing to the floor fixture, but gives these tests a suite name of their own, since the
// test framework names a suite after its fixture class.
class CueTableTest : public FloorTest {};

// Goes through playEffects() to the recorder for each word, so the cue, the controller and the
// logged asset are checked together.
TEST_F(CueTableTest, EveryWordPlaysItsSoundOnTheHubController) {
  auto f = showFloor();
  // The loop walks only the words listed above, so a cue added to FLOOR_CUES alone would go
  // unnoticed without this comparison of sizes.
  EXPECT_EQ(FLOOR_CUES.size(), std::size(kWords));
  for (const char* word : kWords) {
    // Cleared for each word, so that both counts below belong to that word alone; several words
    // share one asset, such as "patientycat" and "patientwcat".
    recorder().clear();
    f->playEffects(word);
    const std::string asset = expectedAsset(word);
    // An assertion rather than an expectation: a word without a table row ends the test here, and
    // an empty asset name is not used in the count.
    ASSERT_FALSE(asset.empty()) << word;
    EXPECT_EQ(plays(asset), 1) << word << " should play " << asset;
    // This count takes no asset and so covers every logged play. It fails if a word starts a
    // second sound beside the right one, which the count before it would miss.
    EXPECT_EQ(recorder().count(rt::SoundLogEntry::Kind::Play), 1) << word << " plays one sound";
  }
}

TEST_F(CueTableTest, WordsOutsideTheTablePlayNothing) {
  auto f = showFloor();
  // Anything the floor played while it was being shown is dropped, since the check below counts
  // plays of whatever asset.
  recorder().clear();
  // The goldfish has no fright voice; the match is exact and case-sensitive.
  for (const char* word : {"patientfish", "Door", "DOOR", "door ", "", "lotsofstuff", "SOUND_DOOR"})
    f->playEffects(word);
  // One total after the whole list is enough, because the expected sum is zero and a single play
  // from one of the words would raise it.
  EXPECT_EQ(recorder().count(rt::SoundLogEntry::Kind::Play), 0);
}

TEST_F(CueTableTest, WithEffectsOffACueIsSilentButBecomesTheCurrentEffect) {
  auto f = showFloor();
  // The volume is lowered before the cue, on the same controller that the floor plays through.
  GamePlay::statics.soundController->setSoundVolume(0);
  recorder().clear();
  f->playEffects("door");
  // The cue is not dropped at volume 0: it still goes through the controller and leaves its index
  // behind as the current sound.
  EXPECT_EQ(GamePlay::statics.soundController->currentSoundIndex, S::SOUND_DOOR);
  // The recorder logs a play even at volume 0, so a count alone could not show silence; the
  // entry's own volume has to be read.
  const auto played = recorder().playsOf(S::SOUND_TABLE[S::SOUND_DOOR].assetClass);
  // Guards the index below: with an empty list, played[0] would be out of range.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].volume, 0);
}

}  // namespace
}  // namespace floor_testing
