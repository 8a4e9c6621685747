// The hub's sound table, played through the recorder: every id sounds its own asset at its gain,
// the nine loops loop, and the cue words reach their ids.

#include <gtest/gtest.h>

#include <set>

#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/sound_recorder.hpp"
#include "support/stage_fixture.hpp"

namespace {

using S = SoundController_GamePlay;

// Plays the hub's effects and music through a SoundController_GamePlay and compares the recorder's
// log with a table of expected rows. The recorder is the stage's sound service, so a test plays an
// id and then reads the entry it left. The cue words are checked apart from this, without a stage,
// because their lookup is called on the class itself.
struct Expected {
  // Ids run from 0 to 91 without a gap, so the number of rows is also the number of effects the
  // controller should hold.
  int id;
  const char* asset;
  // A factor on the controller's volume: at volume 80 the 0.6 of id 85 is expected to be logged as
  // 0.48.
  double gain;
  // Stands for a logged play count above 1; the exact count is not checked.
  bool loops;
};

// The clinic's list of effects, id by id.
constexpr Expected kEffects[] = {
    {0, "ClickSound_GamePlay", 1, false},
    {1, "LaughSound_GamePlay", 1, true},
    {2, "ClapSound_GamePlay", 1, true},
    {3, "WowSound_GamePlay", 1, false},
    {4, "Superb_GamePlay", 1, false},
    {5, "TollyAwesome_GamePlay", 1, false},
    {6, "ComeOn_GamePlay", 1, false},
    {7, "WatchSound_GamePlay", 1, false},
    {8, "TollyHurryUp_GamePlay", 1, false},
    {9, "ThanksSound_GamePlay", 1, false},
    {10, "StarSound_GamePlay", 1, false},
    {11, "wowlotsofstuffstoupgrade", 1, false},
    {12, "Iwantthis", 1, false},
    {13, "GiggleSound_GamePlay", 1, false},
    {14, "WelcomeDoctor_GamePlay", 1, false},
    {15, "HaHa_GamePlay", 1, false},
    {16, "Lala_GamePlay", 1, false},
    {17, "pleasehelpmetakecareofpatient", 1, false},
    {18, "helpthispatientneedurgenttreatment", 1, false},
    {19, "ohnowhathappenedtothatpatient", 1, false},
    {20, "Pleasetreatinjuredpatient", 1, false},
    {21, "ohthatpatientlooksunhealthy", 1, false},
    {22, "OhNo", 1, false},
    {23, "TollyNoSound", 1, false},
    {24, "Doctorthispatientwilllivehospital", 1, false},
    {25, "Doctoryouwanttostartnewday", 1, false},
    {26, "AmazingSound", 1, false},
    {27, "BrilliantSound", 1, false},
    {28, "doctoryoutreatedthispatientthankyou", 1, false},
    {29, "FantasticWorkSound", 1, false},
    {30, "GreatJobSound", 1, false},
    {31, "HurraySound", 1, false},
    {32, "KeepItUpSound", 1, false},
    {33, "nicework_thispatientiswellnow", 1, false},
    {34, "Superb_GamePlay", 1, false},
    {35, "WelldoneSound", 1, false},
    {36, "VeryGood", 1, false},
    {37, "Helpmetogetdressupplease", 1, false},
    {38, "HmmwhatshouldIwear", 1, false},
    {39, "Greatchoice", 1, false},
    {40, "FabulousSound", 1, false},
    {41, "FantasticSound", 1, false},
    {42, "DoyouthinkIlookbestinthisdress", 1, false},
    {43, "nonotthat", 1, false},
    {44, "SmileySound_GamePlay", 1, false},
    {45, "Letshavefun", 1, false},
    {46, "mmmmmmmwhattoeat", 1, false},
    {47, "Delicious", 1, false},
    {48, "Mmmyummy", 1, false},
    {49, "NotePadOpen_GamePlay", 1, false},
    {50, "NotePadClose_GamePlay", 1, false},
    {51, "MorningAmbience", 1, false},
    {52, "NightAmbience", 1, false},
    {53, "RingSound", 1, true},
    {54, "TollyHi", 1, false},
    {55, "DoorSound_GamePlay", 1, false},
    {56, "EatSound_GamePlay", 1, true},
    {57, "DrinkSound_GamePlay", 1, true},
    {58, "LiquidPour_GamePlay", 1, true},
    {59, "Shake1Sound_GamePlay", 1, false},
    {60, "Shake2Sound_GamePlay", 1, false},
    {61, "Shake3Sound_GamePlay", 1, false},
    {62, "CameraSound_GamePlay", 1, false},
    {63, "WriteSound_GamePlay", 1, true},
    {64, "RainSound_GamePlay", 1, true},
    {65, "SnowfallSound_GamePlay", 1, true},
    {66, "PlaneSound_GamePlay", 1, false},
    {67, "CatAfraid_GamePlay", 1, false},
    {68, "RabbitAfraid_GamePlay", 1, false},
    {69, "TurtleAfraid_GamePlay", 1, false},
    {70, "BirdAfraid_GamePlay", 1, false},
    {71, "DogAfraid_GamePlay", 1, false},
    {72, "LiftSound_GamePlay", 1, false},
    {73, "LevelupSound_GamePlay", 1, false},
    {74, "HammerSound_GamePlay", 1, false},
    {75, "InjectionSound_GamePlay", 1, false},
    {76, "Thermometeshake_GamePlay", 1, false},
    {77, "ScissorSound_GamePlay", 1, false},
    {78, "Doctorwehavegotnewfacility_GamePlay", 1, false},
    {79, "MobileRing_GamePlay", 1, false},
    {80, "TakeCall_GamePlay", 1, false},
    {81, "Parrotandbirdlobby", 1, false},
    {82, "turtleloby", 1, false},
    {83, "whitecatlobby", 1, false},
    {84, "Bunny_dog_loby", 1, false},
    {85, "FightSound_GamePlay", 0.6, false},
    {86, "Selection_GamePlay", 1, false},
    {87, "CheerSound_GamePlay", 1, false},
    {88, "ThunderSound_GamePlay", 0.5, false},
    {89, "ScooterShake_GamePlay", 1, false},
    {90, "CylinderShake_GamePlay", 1, false},
    {91, "CalenderSound_GamePlay", 1, false},
};

class HubSoundTableTest : public testing_support::StageTest {
 protected:
  rt::SoundRecorder& recorder() {
    // The cast to a reference throws std::bad_cast when the stage has another sound service, so a
    // wrong set-up ends the test at once instead of handing out a null recorder.
    return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
  }
};

TEST_F(HubSoundTableTest, EveryEffectPlaysItsAssetAtItsGainAndLoopsAsListed) {
  S sounds;
  sounds.setSoundVolume(80);
  // The loop below walks the expected rows, not the controller, so without this check an effect
  // added only to the controller would go unnoticed.
  ASSERT_EQ(sounds.sounds.size(), std::size(kEffects));
  int loops = 0;
  for (const Expected& e : kEffects) {
    // Emptied for each id, so that the one entry checked next belongs to this play and front() is
    // not the entry of an earlier id.
    recorder().clear();
    sounds.playSound(e.id);
    // This must stop the test rather than just report, because front() on an empty log is
    // undefined behaviour.
    ASSERT_EQ(recorder().log.size(), 1u) << "id " << e.id;
    const rt::SoundLogEntry& play = recorder().log.front();
    EXPECT_EQ(play.sound, e.asset) << "id " << e.id;
    EXPECT_DOUBLE_EQ(play.volume, 0.8 * e.gain) << e.asset;
    EXPECT_EQ(play.loops > 1, e.loops) << e.asset;
    // A true adds 1. The sum comes from the expected rows, not from the log, so the check after
    // the loop guards the table itself: ids 1, 2, 53, 56, 57, 58, 63, 64 and 65 make nine.
    loops += e.loops;
  }
  EXPECT_EQ(loops, 9);
}

TEST_F(HubSoundTableTest, TheMusicLoopsQuietly) {
  S sounds;
  // Music has a volume of its own; the effects' volume is not set here and must not matter.
  sounds.setMusicVolume(80);
  ASSERT_EQ(sounds.musics.size(), 1u);
  sounds.playMusic(S::MUSIC_GAMEPLAY);
  ASSERT_EQ(recorder().log.size(), 1u);
  EXPECT_EQ(recorder().log[0].sound, "IngameSound_GamePlay");
  EXPECT_DOUBLE_EQ(recorder().log[0].volume, 0.8 * 0.3);
  EXPECT_GT(recorder().log[0].loops, 1);
}

TEST_F(HubSoundTableTest, SuperbServesTwoIdsWithAnAssetEach) {
  S sounds;
  // Both entries have to exist before the comparison: two nulls would be equal, and the line
  // reading assetClass would dereference one.
  ASSERT_TRUE(sounds.soundAt(S::SOUND_SUPERB) && sounds.soundAt(S::SOUND_HDIAG9));
  // Sharing an asset class must not mean sharing the entry, so the two ids are compared by object
  // and not by name.
  EXPECT_NE(sounds.soundAt(S::SOUND_SUPERB), sounds.soundAt(S::SOUND_HDIAG9));
  EXPECT_EQ(sounds.soundAt(S::SOUND_HDIAG9)->assetClass(), "Superb_GamePlay");
  std::set<std::string_view> assets;
  // A set keeps a repeated name once. The 92 ids expected above use Superb_GamePlay at both 4 and
  // 34, which leaves 91 names.
  for (const auto& row : S::SOUND_TABLE) assets.insert(row.assetClass);
  EXPECT_EQ(assets.size(), 91u) << "91 effect classes, one of them serving two ids";
}

TEST(HubSoundCues, CueWordsFindTheirIdsAndUnknownWordsNone) {
  EXPECT_EQ(S::soundIdOf("click"), S::SOUND_CLICK);
  EXPECT_EQ(S::soundIdOf("hdiag3"), S::SOUND_HDIAG3);
  EXPECT_EQ(S::soundIdOf("welcomedoctor"), S::SOUND_WELCOMEDOCTOR);
  EXPECT_EQ(S::soundIdOf("calender"), S::SOUND_CALENDER);
  // No match is an empty optional and not 0, because 0 is itself an effect's id in the table
  // above.
  EXPECT_EQ(S::soundIdOf("petwrong"), std::nullopt);
  EXPECT_EQ(S::soundIdOf(""), std::nullopt);
}

}  // namespace
