// The floor's clips at their numbered frames: what each run does at its end, the sounds it
// starts and stops, and what it reports to the floor.

#include <gtest/gtest.h>

#include "hub/floor/FloorTest.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/text_field.hpp"

namespace floor_testing {
namespace {

using S = SoundController_GamePlay;
using Kind = rt::SoundLogEntry::Kind;

// Sounds are addressed by their SOUND_TABLE ids here, while the recorder logs them by asset name,
// so the helpers translate before counting. Both counts run from the last recorder().clear(),
// which is why most tests clear just before the run they measure.
class ClipRunsTest : public FloorTest {
 protected:
  // The id is used directly as an index, so it must be the position of its row in SOUND_TABLE.
  std::string asset(int id) const { return std::string(S::SOUND_TABLE[id].assetClass); }
  // This overload hides the base class's plays(string), so the call has to name FloorTest;
  // unqualified, it would find only the int version and not compile.
  int plays(int id) { return FloorTest::plays(asset(id)); }
  int stops(int id) { return recorder().count(Kind::Stop, asset(id)); }
};

TEST_F(ClipRunsTest, AnAfraidPetGoesBackToItsOwnWaitingLabel) {
  showFloor();
  for (const char* pet : {"patientycat", "patientbird", "patientfish", "patientrabbit",
                          "patientturtle", "patientparrot", "patientdog", "patientwcat"}) {
    // Eight pets with two treatments each give sixteen runs on one floor, and the trace names the
    // pair that failed.
    for (const char* treatment : {"treatment1", "treatment2"}) {
      SCOPED_TRACE(std::string(pet) + " " + treatment);
      auto p = clip(pet);
      // For "treatment1" this goes to "treatment1afraid". The wait then asks for plain
      // "treatment1", so a pet that fell back to the other treatment's label would not satisfy it.
      p->gotoAndStop(std::string(treatment) + "afraid");
      driver.until(pet, "label", treatment, 30);
    }
  }
}

TEST_F(ClipRunsTest, ThePetCardSpeaksAtEndAndFreesTollyOnlyAtTheEndOfItsClosingRun) {
  auto f = showFloor();
  // Tolly is made busy and a pet is named beforehand, so the closing run has something to undo in
  // the checks below.
  f->busy = true;
  f->day().petName = "ycat";
  recorder().clear();
  clip("petInfo")->gotoAndPlay(2);
  driver.until("petInfo", "label", "end", 30);
  EXPECT_EQ(frameOf("petInfo"), 22);
  EXPECT_EQ(plays(S::SOUND_DIAG4), 1);
  clip("petInfo")->gotoAndPlay("goback");
  // One tick into the closing run the floor must still be busy; the release is tied to the run's
  // end, not to its start.
  driver.wait(1);
  EXPECT_TRUE(f->busy) << "not before frame 25";
  driver.until("petInfo", "frame", "1", 5);
  EXPECT_FALSE(f->busy);
  EXPECT_TRUE(f->canClick);
  // The cleared name is the four-letter string "null", not an empty string.
  EXPECT_EQ(f->day().petName, "null");
  EXPECT_GE(stops(S::SOUND_DIAG4), 1) << "the card's line ends with it";
}

TEST_F(ClipRunsTest, TheNotepadReportsItsCloseAtFrame6AndClearsTheBadgeAtFrame4) {
  auto f = showFloor();
  f->canClick = true;
  // The badge is put up by hand, so that its return to frame 1 can be seen when the opening run
  // reaches frame 4.
  clip("writingpad")->gotoAndStop("notification");
  f->GameState_Step = "writingPad";
  clip("nextdayPanel")->gotoAndPlay(2);
  driver.wait(1);
  EXPECT_EQ(labelOf("writingpad"), "notification") << "not at the tap";
  driver.until("nextdayPanel", "frame", "4", 5);
  EXPECT_EQ(frameOf("writingpad"), 1);
  // Setting busy only now ties its release to the closing run, since the opening run is already
  // past.
  f->busy = true;
  clip("nextdayPanel")->gotoAndPlay("goback");
  driver.until("nextdayPanel", "frame", "1", 5);
  EXPECT_FALSE(f->busy) << "afterNextDayPanel ran: no new day, Tolly free again";
  EXPECT_EQ(f->GameState_Step, "menu");
}

TEST_F(ClipRunsTest, TheHudBadgePlaysSelectOnce29FramesAfterItStarts) {
  showFloor();
  auto badge = clip("hud.hudNotification");
  recorder().clear();
  badge->gotoAndPlay(1);
  // 28 ticks must stay silent and the 29th must play the sound, which pins the moment from both
  // sides.
  driver.wait(28);
  EXPECT_EQ(plays(S::SOUND_SELECT), 0);
  driver.wait(1);
  EXPECT_EQ(plays(S::SOUND_SELECT), 1);
  EXPECT_EQ(badge->currentFrame(), 1);
  EXPECT_FALSE(badge->isPlaying());
  // 40 further ticks are longer than the 29-tick run, so a badge that looped would have played a
  // second time by now.
  driver.wait(40);
  EXPECT_EQ(plays(S::SOUND_SELECT), 1);
}

TEST_F(ClipRunsTest, TheDoorOpensLetsThePatientsInAndClosesAgain) {
  auto f = showFloor();
  recorder().clear();
  // canClick is still clear this soon after the floor is shown, so finding it set at "doorclose"
  // shows that the opening run reported to the floor.
  clip("bg.door")->gotoAndStop(2);
  driver.until("bg.door", "label", "doorclose", 10);
  EXPECT_TRUE(f->canClick) << "afterDoorOpen";
  driver.until("bg.door", "frame", "1", 10);
}

TEST_F(ClipRunsTest, LightningAndThunderEvery141Frames) {
  showFloor();
  recorder().clear();
  clip("bg.thunder")->gotoAndPlay(2);
  driver.wait(140);
  EXPECT_EQ(plays(S::SOUND_THUNDER), 1);
  // The first count is taken after 140 ticks and the second 141 later, at 281, so exactly one more
  // clap falls within a full period.
  driver.wait(141);
  EXPECT_EQ(plays(S::SOUND_THUNDER), 2);
  clip("bg.thunder")->gotoAndStop(1);
  EXPECT_GE(stops(S::SOUND_THUNDER), 1);
  clip("bg.rainMc")->gotoAndPlay(2);
  driver.wait(7);
  EXPECT_GE(frameOf("bg.rainMc"), 2) << "the rain loops frames 2 and 3";
}

TEST_F(ClipRunsTest, TheTelephoneRingsInBurstsUntilPutBack) {
  showFloor();
  recorder().clear();
  clip("phone")->gotoAndStop("shake");
  driver.wait(10);
  EXPECT_EQ(plays(S::SOUND_RING), 0);
  driver.wait(1);  // the ringing run's frame 11
  EXPECT_EQ(plays(S::SOUND_RING), 1);
  driver.wait(19);  // its frame 30
  EXPECT_EQ(stops(S::SOUND_RING), 1);
  // 41 ticks have now passed: a whole pass of 30 and 11 of the next, so the second ring shows that
  // the run loops.
  driver.wait(11);  // frame 11 of the next pass
  EXPECT_EQ(plays(S::SOUND_RING), 2);
  // No tick passes between this jump and the count, so the stop has to come from leaving the
  // ringing state itself.
  clip("phone")->gotoAndStop(1);
  EXPECT_EQ(stops(S::SOUND_RING), 2) << "silent at once";
}

TEST_F(ClipRunsTest, TheCoffeeCupCanBeTakenOnlyOnceThePouringIsDone) {
  auto f = showFloor();
  auto machine = clip("coffeemachine");
  // On a first-level floor the machine rests at "blank", so it is brought to its shown frame
  // before it is tapped.
  machine->gotoAndStop(1);
  recorder().clear();
  f->clickActivity("coffeemachine");
  EXPECT_EQ(plays(S::SOUND_SHAKE3), 1);
  f->clickActivity("coffeemachine");  // a second tap while it runs
  EXPECT_EQ(plays(S::SOUND_SHAKE3), 1);
  driver.wait(20);
  // At 20 ticks the pouring has started but the cup is still closed to the pointer; it opens when
  // the machine halts at frame 35.
  EXPECT_FALSE(machine->mouseChildren);
  EXPECT_EQ(plays(S::SOUND_POUR), 1);
  driver.until("coffeemachine", "frame", "35", 20);
  EXPECT_TRUE(machine->mouseChildren);
  EXPECT_FALSE(machine->isPlaying());
  EXPECT_GE(stops(S::SOUND_POUR), 1);
}

TEST_F(ClipRunsTest, TheCalendarTurnsItsPageToTheNextDay) {
  // The last day of February in a common year makes the step cross a month: 28 February 2026
  // becomes 1 March, a Sunday. Date and level are set before the floor is made, because the floor
  // takes them up while it is being shown.
  GamePlay::statics.currentCalDate = {2026, 2, 28};
  GamePlay::statics.currentLevel = 2;
  auto f = showFloor(2);
  f->clickActivity("calender");
  EXPECT_EQ(GamePlay::statics.currentCalDate, (rt::DateTime{2026, 3, 1}));
  // The date moves on at the tap and page 2 already carries the new day, while page 1 keeps "28"
  // until the turn has ended and then takes over "01".
  EXPECT_EQ(f->childAs<rt::TextField>("calender.cPage2.cDateTxt")->text, "01");
  EXPECT_EQ(f->childAs<rt::TextField>("calender.cPage1.cDateTxt")->text, "28")
      << "until the page has fallen";
  // Were this tap accepted, the date would read 2 March.
  f->clickActivity("calender");  // while it turns: nothing
  EXPECT_EQ(GamePlay::statics.currentCalDate, (rt::DateTime{2026, 3, 1}));
  driver.until("calender", "frame", "1", 20);
  EXPECT_EQ(f->childAs<rt::TextField>("calender.cPage1.cDateTxt")->text, "01");
  EXPECT_EQ(f->childAs<rt::TextField>("calender.cPage1.cDayTxt")->text, "SUN");
}

TEST_F(ClipRunsTest, ThePlaneFlownWhileTollyIsBusyOnlyPlaysItsSound) {
  auto f = showFloor();
  // The level changes after the floor was set up at level 1, so addObject() is called by hand to
  // bring in the plane.
  GamePlay::statics.currentLevel = 7;
  f->addObject();
  f->tolly().currentVezu = clip("tolly1");
  // Busy is the condition under test: the plane still flies and sounds, but Tolly's laugh is left
  // out and the flag stays as it was.
  f->busy = true;
  recorder().clear();
  f->clickActivity("plane");
  driver.until("plane", "label", "updated", 60);
  EXPECT_EQ(plays(S::SOUND_PLANE), 1);
  EXPECT_EQ(plays(S::SOUND_LAUGH), 0);
  EXPECT_NE(labelOf("tolly1"), "planelaugh");
  EXPECT_TRUE(f->busy) << "afterPlaneLaugh changes nothing";
}

TEST_F(ClipRunsTest, TheHeartRewardShowsTheHeartsOfTheTreatment) {
  struct Case {
    int hearts;
    bool second, third;
  };
  // Counts outside 1 to 3 are included: both 0 and 7 show the first heart alone, the same as 1.
  for (Case c : {Case{1, false, false}, Case{2, true, false}, Case{3, true, true},
                 Case{0, false, false}, Case{7, false, false}}) {
    SCOPED_TRACE(c.hearts);
    // The count is set before each new floor, and showFloor() takes the previous one down, so no
    // heart's visibility carries over between cases.
    hub->clockheartCollected = c.hearts;
    showFloor();
    clip("heartAnim")->gotoAndStop(4);
    clip("heartAnim.inheart")->gotoAndPlay(2);
    driver.wait(5);
    EXPECT_TRUE(floor->child("heartAnim.inheart.hrt1")->visible);
    EXPECT_EQ(floor->child("heartAnim.inheart.hrt2")->visible, c.second);
    EXPECT_EQ(floor->child("heartAnim.inheart.hrt3")->visible, c.third);
  }
}

TEST_F(ClipRunsTest, ASeatBubbleNeverTakesThePointer) {
  showFloor();
  auto pet = floor->childAs<Patients>("patientycat");
  pet->init(1, 459.4, 225.4);
  clip("hint1")->gotoAndPlay(2);
  driver.wait(3);
  // The probe point lies 45 above the pet's position, at y 180.4, where the playing bubble would
  // otherwise be the hit.
  EXPECT_EQ(stage->targetAt({459.4, 225.4 - 45})->name, "patientycat")
      << "through the bubble to the pet";
}

}  // namespace
}  // namespace floor_testing
