// The hub's screen manager: what the curtain's close shows by flag, the lift up to a treatment
// and back, the new day, home, and the back key and pause by GameState_Lobby.

#include <gtest/gtest.h>

#include "dressup/Dressup_GamePlay.hpp"
#include "hub/HubTest.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/transitions/CurtainScreen_GamePlay.hpp"
#include "hub/transitions/LiftScreen_GamePlay.hpp"
#include "hub/transitions/NewDay_GamePlay.hpp"
#include "hub/upgrade/UpgradeScreen_GamePlay.hpp"
#include "rt/renderer.hpp"
#include "rt/store.hpp"
#include "support/pictures.hpp"

namespace hub_testing {
namespace {

// The hub's class-wide state, open to writing here: tests set flags on it as the game's buttons
// would.
auto& S = GamePlay::statics;

// Lists the screens in a fixed order, whatever their order on the stage, so "upgrades curtain"
// means that both exist and nothing else does.
std::string screenOf(const GamePlay& gp) {
  std::string out;
  if (gp.step) out += "floor ";
  if (gp.dressUp) out += "dressUp ";
  if (gp.liftScreen) out += "lift ";
  if (gp.newDay) out += "newDay ";
  if (gp.upgradeScreen) out += "upgrades ";
  if (gp.curtain) out += "curtain ";
  // Removes the last space; on an empty string pop_back would be undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

class ScreenManagerTest : public HubTest {
 protected:
  void tickUntilShown(const std::string& module, int max = 60) {
    for (int i = 0; i < max && shown() != module; ++i) driver.wait(1);
    // A fatal assertion in a helper ends only the helper, so the calling test goes on after a
    // failure here.
    ASSERT_EQ(shown(), module);
  }
  // The lift screen must exist. The result is null if the path leads to nothing or to something
  // other than a clip.
  std::shared_ptr<rt::Clip> liftPet() const {
    return std::dynamic_pointer_cast<rt::Clip>(
        hub()->liftScreen->child("liftAnim.lifttolly.intolly.pet"));
  }
};

// ---- The curtain's close ----

struct FlagCase {
  std::string name;
  // A pointer to a member, so one test body can set and read whichever flag the case names;
  // nullptr is the case without one.
  bool GamePlay::Statics::*flag;  // none: no flag set
  std::string shownAfter;
  friend void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }
};

class CurtainFlagTest : public ScreenManagerTest, public testing::WithParamInterface<FlagCase> {};

TEST_P(CurtainFlagTest, TheFlagSetChoosesTheScreenBehindTheCurtain) {
  openHub();
  // Holding the old floor keeps its address in use, so a new floor cannot be mistaken for it in
  // the comparison below.
  auto floorBefore = hub()->step;
  if (GetParam().flag) S.*GetParam().flag = true;
  hub()->createCurtainScreen();
  closeCurtain();
  EXPECT_EQ(screenOf(*hub()), GetParam().shownAfter);
  if (GetParam().flag) {
    EXPECT_FALSE(S.*GetParam().flag) << "the flag is spent";
  }
  if (GetParam().shownAfter == "floor") {
    EXPECT_NE(hub()->step, floorBefore) << "a fresh floor";
  }
  if (GetParam().shownAfter == "curtain") {
    auto inner = hub()->curtain->childAs<rt::Clip>("curtain");
    EXPECT_EQ(inner->currentFrame(), 5) << "the closed curtain stays up";
    // The floor has been taken down although nothing replaces it, so the curtain is the hub's one
    // child.
    EXPECT_EQ(hub()->numChildren(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, CurtainFlagTest,
    testing::Values(FlagCase{"DressUp", &GamePlay::Statics::isDressUpScreen, "dressUp"},
                    FlagCase{"GamePlay", &GamePlay::Statics::isGamePlayScreen, "floor"},
                    FlagCase{"Upgrade", &GamePlay::Statics::isUpgradeScreen, "upgrades"},
                    FlagCase{"None", nullptr, "curtain"}));

TEST_F(ScreenManagerTest, TheFirstFlagActsAndALaterOneWaitsForTheNextClose) {
  openHub();
  // The dress-up is asked about before the upgrades, and one close acts on one flag only.
  S.isDressUpScreen = S.isUpgradeScreen = true;
  hub()->createCurtainScreen();
  closeCurtain();
  EXPECT_EQ(screenOf(*hub()), "dressUp");
  EXPECT_TRUE(S.isUpgradeScreen);
  // A flag left set outlives the hub and acts at the next close that finds nothing earlier.
  shell->loadRequiredGame("ClinovaIAP");
  shell->loadRequiredGame("GamePlay");
  // No flag is set for this close, so reaching the upgrades proves that the earlier one survived
  // in the statics while the hub was replaced.
  hub()->createCurtainScreen();
  closeCurtain();
  EXPECT_EQ(screenOf(*hub()), "upgrades");
}

TEST_F(ScreenManagerTest, TheFloorMusicPlaysUnderTheCurtainAndStopsAtTheLift) {
  openHub();
  ASSERT_TRUE(recorder().isPlaying("IngameSound_GamePlay"));
  S.isDressUpScreen = true;
  hub()->createCurtainScreen();
  closeCurtain();
  EXPECT_TRUE(recorder().isPlaying("IngameSound_GamePlay")) << "into the dress-up";
  // Back to the floor, where the music belongs, before the lift has to stop it.
  hub()->startGame();
  S.currentTreatment = "ycattreatment1";
  hub()->createLiftScreen();
  EXPECT_FALSE(recorder().isPlaying("IngameSound_GamePlay"));
}

// ---- The lift ----

TEST_F(ScreenManagerTest, TollyRidesTheLiftInWhatSheWearsOnTheFloor) {
  openHub();
  S.currentDress = "docDress3";
  S.currentCap = "cap4";
  S.currentTreatment = "ycattreatment1";
  hub()->createLiftScreen();
  auto pose = hub()->liftScreen->childAs<rt::Container>("liftAnim.lifttolly.intolly");
  ASSERT_TRUE(pose);
  auto namesIn = [&](const char* anchor) {
    std::string names;
    // The names are joined without a gap, so a second dress or cap left on the figure would also
    // fail the comparison.
    if (auto holder = pose->childAs<rt::Container>(anchor))
      for (const auto& piece : holder->children()) names += piece->name;
    return names;
  };
  EXPECT_EQ(namesIn("body.dress"), "docDress3");
  EXPECT_EQ(namesIn("head.tolly_cap"), "cap4");
  EXPECT_EQ(liftPet()->currentFrameLabel(), "ycattreatment1") << "she still carries the pet";
}

TEST_F(ScreenManagerTest, APetGoesUpToItsTreatmentAndComesBackCured) {
  openHub();
  S.currentTreatment = "ycattreatment1";
  // Set on the hub's side only, so the shell's switch read further down shows that it was handed
  // over.
  S.soundOff = true;
  hub()->createLiftScreen();
  EXPECT_EQ(hub()->GameState_Lobby, "lift");
  EXPECT_EQ(screenOf(*hub()), "lift");
  EXPECT_EQ(liftPet()->currentFrameLabel(), "ycattreatment1");
  tickUntilShown("treatment");
  EXPECT_EQ(shell->classname, "YCT1");
  EXPECT_TRUE(SWCClass::soundOffMain) << "the switches go with the pet";
  EXPECT_FALSE(S.isTreatmentScreen);
  EXPECT_GT(recorder().count(rt::SoundLogEntry::Kind::Play, "LiftSound_GamePlay"), 0);

  auto treatment = std::dynamic_pointer_cast<TreatmentStandIn>(shell->loadedObject);
  ASSERT_TRUE(treatment);
  // Does what a treatment's report does: marks the cat cured, leaves one clock heart and asks for
  // the hub with the lift return set.
  treatment->finish(/*cured=*/true, "ycat");
  ASSERT_EQ(shown(), "GamePlay");
  EXPECT_EQ(screenOf(*hub()), "lift");
  // The hub opens in the lift instead of on the floor, and partway through the clip, where the way
  // down begins.
  EXPECT_EQ(hub()->liftScreen->liftAnim()->currentFrame(), 16) << "the ride down";
  EXPECT_EQ(liftPet()->currentFrameLabel(), "patientycathappy");
  EXPECT_EQ(hub()->clockheartCollected, 1);

  for (int i = 0; i < 20 && !hub()->step; ++i) driver.wait(1);
  EXPECT_EQ(screenOf(*hub()), "floor");
  EXPECT_TRUE(S.patient["ycat"].happy);
  // Both marks are spent on arrival; a lift return left set would send the next hub into the lift
  // again.
  EXPECT_FALSE(SWCClass::isLiftReturn);
  EXPECT_FALSE(SWCClass::isClockMode);
  EXPECT_EQ(hub()->GameState_Lobby, "menu");
}

struct LiftCase {
  std::string treatment;
  bool cured;
  int hearts;
  std::string pet;         // the pet's picture in the lift
  std::string background;  // the lift's background label ("" for the plain look)
  friend void PrintTo(const LiftCase& c, std::ostream* os) {
    *os << c.treatment << (c.cured ? " cured" : "") << " " << c.hearts;
  }
};

class LiftPictureTest : public ScreenManagerTest, public testing::WithParamInterface<LiftCase> {};

TEST_P(LiftPictureTest, TheLiftShowsThePetAndTheBackground) {
  const LiftCase& c = GetParam();
  openHub();
  S.currentTreatment = c.treatment;
  S.heartCollected = c.hearts;
  // The mark belongs to the rabbit, so in the dog's case it is set and must not change the dog's
  // picture.
  SWCClass::rabbithappy = c.cured;  // copied by checkOrder before the lift's init
  hub()->createLiftScreen();
  EXPECT_EQ(liftPet()->currentFrameLabel(), c.pet);
  EXPECT_EQ(hub()->liftScreen->liftbg()->currentLabel(), c.background);
}

// 149 and 150 hearts lie on either side of the point where the background changes.
INSTANTIATE_TEST_SUITE_P(
    Pets, LiftPictureTest,
    testing::Values(LiftCase{"rabbittreatment2", false, 149, "rabbittreatment2", ""},
                    LiftCase{"rabbittreatment2", true, 150, "patientrabbithappy", "updated"},
                    LiftCase{"dogtreatment1", true, 10, "dogtreatment1", ""}));

TEST_F(ScreenManagerTest, LeftThroughTheExitPopupThePetComesBackUntreated) {
  openHub();
  S.currentTreatment = "rabbittreatment2";
  hub()->createLiftScreen();
  tickUntilShown("treatment");
  // Still a return by lift, but without the cure mark, so the pet rides down with its treatment
  // label.
  std::dynamic_pointer_cast<TreatmentStandIn>(shell->loadedObject)->finish(false, "rabbit");
  EXPECT_EQ(liftPet()->currentFrameLabel(), "rabbittreatment2");
  EXPECT_FALSE(S.patient["rabbit"].happy);
}

TEST_F(ScreenManagerTest, AKeyWithoutATreatmentGoesBackToTheFloorInsteadOfADeadEnd) {
  openHub();
  S.currentTreatment = "null";
  hub()->createLiftScreen();
  // Captured after the ride has begun, so the message must come from the failed choice of a module
  // at its end.
  testing::internal::CaptureStderr();
  for (int i = 0; i < 40 && !hub()->step; ++i) driver.wait(1);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("\"null\""), std::string::npos);
  EXPECT_EQ(shown(), "GamePlay");
  EXPECT_EQ(screenOf(*hub()), "floor");
}

// ---- The new day ----

TEST_F(ScreenManagerTest, TheNewDayPlaysAndStartsTheNextDayOnce) {
  openHub();
  S.patient["parrot"].Present = true;
  hub()->createNewDay();
  EXPECT_EQ(hub()->GameState_Lobby, "daynight");
  EXPECT_EQ(screenOf(*hub()), "newDay");
  // Cleared by createNewDay itself, as no tick has passed yet.
  EXPECT_FALSE(S.patient["parrot"].Present);
  // Held here so that the clip can still be examined after the hub has dropped the new day.
  auto anim1 = hub()->newDay->childAs<rt::Clip>("anim1");
  EXPECT_TRUE(anim1->isPlaying());
  for (int i = 0; i < 40 && !hub()->step; ++i) driver.wait(1);
  EXPECT_EQ(screenOf(*hub()), "floor");
  EXPECT_FALSE(anim1->isPlaying());
  EXPECT_EQ(anim1->currentFrame(), 1) << "rested, so it cannot start the day again";
  EXPECT_GT(recorder().count(rt::SoundLogEntry::Kind::Play, "NightAmbience"), 0);
}

TEST_F(ScreenManagerTest, NothingBeneathShowsThroughTheNewDayWhileItsSkyFades) {
  rt::installDrawing(*stage);
  openHub();
  hub()->createNewDay();
  int drawn = 0;
  for (int tick = 0; tick < 40 && hub()->newDay; ++tick, driver.wait(1)) {
    const auto& screen = *hub()->newDay;
    // The new day drawn by itself is compared with the whole stage. If they are equal over the
    // full screen, it hides everything below it, even while part of it is fading.
    const rt::BitmapData alone = stage->drawToBitmap(screen);
    const rt::BitmapData seen = stage->drawToBitmap(*stage);
    EXPECT_FALSE(testing_support::differsOver(alone, seen, rt::Rect{0, 0, 800, 480}))
        << "what lies beneath the new day shows at tick " << tick;
    ++drawn;
  }
  // Guards against passing without a comparison, should the new day end at once.
  EXPECT_GT(drawn, 10);
}

TEST_F(ScreenManagerTest, SkipStartsTheNextDayAtOnce) {
  openHub();
  hub()->createNewDay();
  driver.wait(3);
  // Set first, so that finding it false afterwards shows that Skip clears it.
  S.isPopUp = true;
  driver.tap("btn_Skip");
  EXPECT_EQ(screenOf(*hub()), "floor");
  EXPECT_FALSE(S.isPopUp);
  EXPECT_EQ(recorder().count(rt::SoundLogEntry::Kind::Play, "ClickSound_GamePlay"), 1);
}

TEST_F(ScreenManagerTest, TheMoreGamesPictureTurnsEveryFifteenFrames) {
  openHub();
  hub()->createNewDay();
  // Without this the new day would finish and be removed during the 31 ticks waited here.
  hub()->newDay->childAs<rt::Clip>("anim1")->stop();  // hold the interlude
  auto button = hub()->newDay->childAs<rt::Clip>("btnMoreGame");
  driver.wait(1);
  button->gotoAndStop("img2");
  // Starts the count at a known point: tick 14 still shows img2, tick 15 turns to img3, and 15
  // more go round to img1.
  hub()->newDay->imgCount = 0;
  driver.wait(14);
  EXPECT_EQ(button->currentLabel(), "img2");
  driver.wait(1);
  EXPECT_EQ(button->currentLabel(), "img3");
  driver.wait(15);
  EXPECT_EQ(button->currentLabel(), "img1");
}

// ---- Home ----

TEST_F(ScreenManagerTest, TheBackKeyOnTheFloorGoesHomeWithoutSaving) {
  writeSave();
  openHub();
  // In memory only; the 42 still on disk below shows that going home drops it.
  S.heartCollected = 99;
  S.musicOff = true;
  driver.back();
  EXPECT_EQ(shown(), "ClinovaIAP");
  EXPECT_TRUE(SWCClass::isHome);
  EXPECT_TRUE(SWCClass::musicOffMain);
  EXPECT_TRUE(savedOnDisk()->get("gameHeart") == rt::Value(42));
  EXPECT_EQ(S.currentLevel, 1) << "the removed hub's level back to 1";
  openHub();
  EXPECT_EQ(S.currentLevel, 4) << "and the next hub plays the stored one";
  EXPECT_EQ(S.heartCollected, 42);
}

// ---- The back key and pause ----

TEST_F(ScreenManagerTest, TheBackKeyOnTheDressUpSavesAndClosesTheCurtainOnce) {
  openHub();
  hub()->createDressupScreen();
  S.heartCollected = 7;
  driver.back();
  EXPECT_TRUE(savedOnDisk()->get("gameHeart") == rt::Value(7));
  auto inner = hub()->curtain->childAs<rt::Clip>("curtain");
  // The closing must still be under way, or the second press would not test what it is meant to.
  ASSERT_LT(inner->currentFrame(), 5);
  driver.back();  // while closing: the closing starts again
  EXPECT_LE(inner->currentFrame(), 3);
  closeCurtain();
  EXPECT_EQ(screenOf(*hub()), "floor");
  auto floor = hub()->step;
  // Long enough for a second close to act, which would replace the floor with another one.
  driver.wait(10);
  EXPECT_EQ(hub()->step, floor) << "the floor starts once";
}

TEST_F(ScreenManagerTest, TheBackKeyOnTheUpgradesGoesStraightToTheFloor) {
  openHub();
  hub()->createUpgradeScreen();
  // Set while the upgrades are up, and it must be cleared by this way out too, which skips the
  // curtain.
  EXPECT_TRUE(S.isUpgradeScreenOn);
  driver.back();
  EXPECT_EQ(screenOf(*hub()), "floor");
  EXPECT_FALSE(S.isUpgradeScreenOn);
}

TEST_F(ScreenManagerTest, TheUpgradesBackButtonGoesThroughTheCurtain) {
  openHub();
  hub()->createUpgradeScreen();
  // The upgrades open behind a curtain of their own; the button is tapped once that is out of the
  // way.
  driver.wait(12);  // its curtain open
  driver.tap("btnBack");
  EXPECT_EQ(screenOf(*hub()), "upgrades curtain");
  closeCurtain();
  EXPECT_EQ(screenOf(*hub()), "floor");
}

TEST_F(ScreenManagerTest, TheBackKeyDuringTheRidesAndTheNewDayChangesNothing) {
  openHub();
  S.currentTreatment = "ycattreatment1";
  hub()->createLiftScreen();
  driver.back();
  EXPECT_EQ(screenOf(*hub()), "lift");
  EXPECT_EQ(hub()->GameState_Lobby, "lift");
  // The music is still at its normal volume, so the key has not paused the hub either.
  EXPECT_EQ(musicVolume(), 80);
  hub()->createNewDay();
  // Holds the interlude so that it cannot end by itself and look like an effect of the key.
  hub()->newDay->childAs<rt::Clip>("anim1")->stop();
  driver.back();
  EXPECT_EQ(hub()->GameState_Lobby, "daynight");
  EXPECT_TRUE(hub()->newDay);
}

TEST_F(ScreenManagerTest, PauseSilencesAndTheBackKeyResumes) {
  openHub();
  driver.deactivate();
  EXPECT_EQ(hub()->GameState_Lobby, "pause");
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(effectsVolume(), 0);
  // The pause is kept in GameState_Lobby; this flag takes no part in it.
  EXPECT_FALSE(S.Paused);
  driver.back();
  EXPECT_EQ(shown(), "GamePlay") << "resumed, not gone home";
  EXPECT_EQ(hub()->GameState_Lobby, "menu");
  EXPECT_EQ(musicVolume(), 80);
  EXPECT_EQ(effectsVolume(), 80);
}

TEST_F(ScreenManagerTest, BackFromTheBackgroundWithACardOpenTheHubStaysPaused) {
  openHub();
  S.isPopUp = true;
  driver.deactivate();
  driver.activate();
  EXPECT_EQ(hub()->GameState_Lobby, "pause");
  // Sound and state part here: activation restores the volume, but with a card open it takes the
  // back key to leave the pause.
  EXPECT_EQ(musicVolume(), 80) << "activation brings the sound back";
  driver.back();
  EXPECT_EQ(hub()->GameState_Lobby, "menu");
  EXPECT_EQ(shown(), "GamePlay");
}

TEST_F(ScreenManagerTest, AScreenEnteredInTheBackgroundStartsSilent) {
  openHub();
  driver.deactivate();
  // Entering a screen sets the volumes anew, and it has to respect that the game is in the
  // background.
  hub()->createUpgradeScreen();
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(effectsVolume(), 0);
  driver.activate();
  EXPECT_EQ(hub()->GameState_Lobby, "upgradeScreen");
  EXPECT_EQ(effectsVolume(), 80);
}

TEST_F(ScreenManagerTest, ASwitchedOffKindStaysSilentOnEveryEntryAndUnpause) {
  // Set before the hub opens, as it takes the shell's switches over when it starts.
  SWCClass::musicOffMain = true;
  openHub();
  EXPECT_EQ(musicVolume(), 0);
  EXPECT_EQ(effectsVolume(), 80);
  hub()->createUpgradeScreen();
  EXPECT_EQ(musicVolume(), 0);
  // Unpausing restores 80 for a kind that is on, so it must ask the switch before it raises the
  // music.
  hub()->unpauseGame();
  EXPECT_EQ(musicVolume(), 0);
}

}  // namespace
}  // namespace hub_testing
