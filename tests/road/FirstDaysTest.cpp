// The first days of a new game played as a child plays them, through the real shell and the
// module files: what the floor shows, and what the saved game on disk holds, after each step.

#include <gtest/gtest.h>

#include <filesystem>

#include "road/RoadTest.hpp"

namespace road {
namespace {

// The treatments' own scripts, played through from their curtain to their report.
constexpr const char* kFishBone = "treatments/ycat/YCT1/play/yct1_plain.script";
// Both paths are relative to the tests' source folder, which RoadTest::SetUp gives to the driver.
constexpr const char* kColdAgainstTheClock = "treatments/ycat/YCT2/play/yct2_clock.script";

using FirstDays = RoadTest;

// Hearts are checked at each step: 1 for the cured cat, 2 with the day's bonus, and still 2 after
// the night, so a bonus paid again on the way to level 2 would show.
TEST_F(FirstDays, LevelOneFromTheFirstWelcomeToTheNextDay) {
  toTheFloor();
  EXPECT_EQ(savedNumber("gameCurrentLevel"), 1);
  EXPECT_EQ(now("step.patientycat", "label"), "treatment1");
  // A pet that is not on the floor is parked at x -1000. A failed lookup also differs from that
  // text, so the label check above is what proves that the pet is there.
  EXPECT_NE(now("step.patientycat", "x"), "-1000") << "seated";
  sendUp("ycat", "btn_Treatment");
  play(kFishBone);
  run("until step.patientycat label happy max 600\n");
  EXPECT_EQ(savedNumber("gameHeart"), 1) << "paid and saved as the cured cat comes back";
  EXPECT_TRUE(savedFlag("gameYCatorderRecieved"));

  run("until step.nextdayPanel label end max 900\n");
  EXPECT_EQ(now("step.nextdayPanel.inpanel.box1", "label"), "patientycat");
  EXPECT_EQ(now("step.nextdayPanel.inpanel.box1.charLock", "label"), "check");
  EXPECT_EQ(now("step.nextdayPanel.inpanel.bonusheart", "frame"), "2") << "level 1's bonus heart";
  EXPECT_EQ(savedNumber("gameHeart"), 2) << "the cat's heart and the bonus, saved";
  EXPECT_TRUE(savedFlag("gameisAllAttended"));

  run("tap btn_NextDay\n" + NIGHT_TO_NEXT_DAY);
  EXPECT_EQ(savedNumber("gameCurrentLevel"), 2);
  EXPECT_EQ(savedNumber("gameHeart"), 2) << "the bonus paid once";
  EXPECT_FALSE(savedFlag("gameisAllAttended"));
  EXPECT_EQ(now("step.hud.heartTxt", "text"), "2");
  EXPECT_EQ(now("step.patientycat", "label"), "treatment2");
  EXPECT_EQ(now("step.patientrabbit", "label"), "treatment1");
  EXPECT_NE(now("step.patientrabbit", "x"), "-1000") << "seated";
}

TEST_F(FirstDays, TheNotepadShownAgainAfterARestartPaysNoSecondBonus) {
  toTheFloor();
  sendUp("ycat", "btn_Treatment");
  play(kFishBone);
  run("until step.nextdayPanel label end max 900\n");
  ASSERT_EQ(savedNumber("gameHeart"), 2);
  // The running game is closed first, so that the new process alone works on the saved game. From
  // here on only the file on disk carries the state over.
  closeGame();

  std::string output;
  // A failed expect in the script makes the process end with a code other than 0; its output then
  // tells which step went wrong. The numbers saved are read back afterwards in this process.
  const int code =
      playInNewProcess(TITLE_TO_PLAY +
                           "until step.nextdayPanel label end max 600\n"
                           "expect step.nextdayPanel.inpanel.box1.charLock label check\n"
                           "expect step.hud.heartTxt text 2\n"
                           "tap btn_NextDay\n" +
                           NIGHT_TO_NEXT_DAY + "expect step.hud.heartTxt text 2\n",
                       output);
  EXPECT_EQ(code, 0) << output;
  EXPECT_EQ(savedNumber("gameCurrentLevel"), 2);
  EXPECT_EQ(savedNumber("gameHeart"), 2) << "the bonus paid once";
}

// Nobody is treated on level 1, so both the pay and the bonus stay at 0. The question is answered
// twice: No must leave level and notepad as they were, and Yes must lead to level 2.
TEST_F(FirstDays, TheDaySkippedThroughTheNotepadsQuestionPaysNoBonus) {
  toTheFloor();
  run("tap writingpad\n"
      "until step.nextdayPanel label end max 100\n"
      "tap btn_NextDay\n"
      "until step.gameexitPopup label end max 100\n"
      "tap btnNo\n"
      "wait 20\n");
  EXPECT_EQ(now("step.nextdayPanel", "label"), "end") << "No keeps the day and its notepad";
  EXPECT_EQ(savedNumber("gameCurrentLevel"), 1);
  run("tap btn_NextDay\n"
      "until step.gameexitPopup label end max 100\n"
      "tap btnYes\n" +
      NIGHT_TO_NEXT_DAY);
  EXPECT_EQ(savedNumber("gameCurrentLevel"), 2);
  EXPECT_EQ(savedNumber("gameHeart"), 0);
  EXPECT_EQ(now("step.hud.heartTxt", "text"), "0");
  EXPECT_EQ(now("step.patientycat", "label"), "treatment2");
  EXPECT_NE(now("step.patientycat", "x"), "-1000") << "level 2's pets come in";
}

TEST_F(FirstDays, ATreatmentLeftEarlyBringsThePetBackToItsSeatUnpaid) {
  toTheFloor();
  // Taken as text before the ride up and compared as text afterwards, so the pet must come back to
  // exactly the same place.
  const std::string x = now("step.patientycat", "x"), y = now("step.patientycat", "y");
  const auto seats = saved("gamePos");
  sendUp("ycat", "btn_Treatment");
  // The pet is on the floor again before it has settled, so the 100 ticks at the end let it reach
  // its seat before its position is read.
  run("until step.curtain frame 8 max 20\n"
      "tap step.btnBack\n"
      "until step.exitPopup label end max 100\n"
      "tap step.exitPopup.btnYes\n"
      "until step.patientycat exists true max 900\n"
      "wait 100\n");
  EXPECT_EQ(now("step.patientycat", "x"), x);
  EXPECT_EQ(now("step.patientycat", "y"), y);
  EXPECT_EQ(now("step.patientycat", "label"), "treatment1");
  EXPECT_EQ(saved("gamePos"), seats);
  EXPECT_EQ(now("step.hud.heartTxt", "text"), "0");
  EXPECT_EQ(savedNumber("gameHeart"), 0);
  EXPECT_FALSE(savedFlag("gameYCatorderRecieved"));
  EXPECT_TRUE(savedFlag("gameYCatPresent"));
  // This call is itself the check: sendUp throws when the treatment is not shown, which fails the
  // test.
  sendUp("ycat", "btn_Treatment");  // and it can go up again
}

TEST_F(FirstDays, LevelTwosYellowCatAgainstTheClockPaysThreeHearts) {
  toTheFloor();
  skipToLevelTwo();
  sendUp("ycat", "btn_Clock");
  play(kColdAgainstTheClock);
  run("until step.patientycat label happy max 600\n");
  // Level 1 was skipped and paid nothing, so all 3 hearts come from this one treatment. They are
  // saved as the cat cheers; the bar shows them later, and the second look at the save makes sure
  // that their arrival there adds nothing more.
  EXPECT_EQ(savedNumber("gameHeart"), 3);
  run("until step.hud.heartTxt text 3 max 300\n");
  EXPECT_EQ(savedNumber("gameHeart"), 3) << "paid once";
  EXPECT_EQ(now("step.patientrabbit", "label"), "treatment1") << "the rabbit still waits";
}

TEST_F(FirstDays, APetWhoseTreatmentIsNotBuiltLeadsToTheLoadersCoverAndBackToTheFloor) {
  // With the module present the load would succeed and the cover awaited below would not appear.
  if (std::filesystem::exists(std::filesystem::path(CLINIC_MODULE_DIR) / "RT1.so"))
    GTEST_SKIP() << "the rabbit's treatment is built";
  toTheFloor();
  skipToLevelTwo();
  const std::string x = now("step.patientrabbit", "x"), y = now("step.patientrabbit", "y");
  // The steps are written out because sendUp waits for a treatment to be shown and would throw
  // here. The tap on the cover must bring back the floor with the rabbit in its old seat, still
  // waiting, and with no heart paid.
  run("tap patientrabbit\n"
      "until step.petInfo label end max 100\n"
      "tap btn_Treatment\n"
      "until /SWCClass.curtain.coverFailed visible true max 300\n"
      "recorded Cannot load\n"
      "expect /SWCClass.gtext text load failed\n"
      "tap coverFailed\n"
      "until step.patientrabbit exists true max 900\n"
      "wait 100\n");
  EXPECT_EQ(now("step.patientrabbit", "x"), x);
  EXPECT_EQ(now("step.patientrabbit", "y"), y);
  EXPECT_EQ(now("step.patientrabbit", "label"), "treatment1");
  EXPECT_EQ(savedNumber("gameHeart"), 0);
  run("tap patientrabbit\n"  // the floor answers again
      "until step.petInfo label end max 100\n");
}

TEST_F(FirstDays, AReloadInTheMiddleOfADayKeepsItsSeatsAndPaysNothingTwice) {
  toTheFloor();
  skipToLevelTwo();
  // Read before the cat goes up and later written into the new process's script as expected
  // values, since that process cannot see this one's variables.
  const std::string x = now("step.patientrabbit", "x"), y = now("step.patientrabbit", "y");
  const auto seats = saved("gamePos");
  sendUp("ycat", "btn_Clock");
  play(kColdAgainstTheClock);
  // The game is closed while the cured cat cheers, before its heart has flown to the bar.
  run("until step.patientycat label happy max 600\n");
  // The pay must already be on disk at this point, because what the new process shows is built
  // from the save alone.
  ASSERT_EQ(savedNumber("gameHeart"), 3);
  closeGame();

  std::string output;
  // The treated cat must be off the floor at x -1000 and ticked in box1, while box2 is still free.
  // The bar is checked both before and after the notepad is opened and closed, as either the start
  // or the notepad could pay again.
  const int code =
      playInNewProcess(TITLE_TO_PLAY +
                           "until step exists true max 300\n"
                           "wait 300\n"
                           "expect step.hud.heartTxt text 3\n"
                           "expect step.patientrabbit x " +
                           x + "\n" + "expect step.patientrabbit y " + y + "\n" +
                           "expect step.patientrabbit label treatment1\n"
                           "expect step.patientycat x -1000\n"
                           "tap writingpad\n"
                           "until step.nextdayPanel label end max 100\n"
                           "expect step.nextdayPanel.inpanel.box1.charLock label check\n"
                           "expect step.nextdayPanel.inpanel.box2.charLock label free\n"
                           "tap btn_NextClose\n"
                           "wait 100\n"
                           "expect step.hud.heartTxt text 3\n",
                       output);
  EXPECT_EQ(code, 0) << output;
  EXPECT_EQ(savedNumber("gameCurrentLevel"), 2);
  EXPECT_EQ(savedNumber("gameHeart"), 3) << "nothing paid twice";
  // The seats were drawn before the restart; an equal value shows that loading the day did not
  // deal them out anew.
  EXPECT_EQ(saved("gamePos"), seats);
}

}  // namespace
}  // namespace road
