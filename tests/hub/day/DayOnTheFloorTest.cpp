// A clinic day on the floor: pets from the level table take seats, keep them across a
// rebuilt floor, are paid once when they come back cured, and the day ends with one bonus.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "hub/day/LevelTable.hpp"
#include "hub/floor/FloorTest.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "rt/text_field.hpp"
#include "shell/SWCClass.hpp"

namespace floor_testing {
namespace {

// Plays clinic days on the floor and checks who sits where, what a cure pays and how a day ends.
// Most tests open a day, mark a pet cured, rebuild the floor and then call the steps after the
// cheer, the goodbye and the heart's flight by hand; the notepad tests let these run by
// themselves. Patient records, hearts and seat numbers live in GamePlay::statics, SWCClass and the
// hub, and so outlast a rebuilt floor. A pet is therefore looked up again after each rebuild.
class DayTest : public FloorTest {
 protected:
  // SWCClass keeps its state in static members, so it is reset on both sides of a test; otherwise
  // hearts or happy flags left by one test could pay a pet in another.
  DayTest() { SWCClass::resetRunState(); }
  ~DayTest() override { SWCClass::resetRunState(); }

  // A new day of `level` shown and its door opened.
  void openDay(int level) {
    auto& st = GamePlay::statics;
    st.currentLevel = level;
    st.isGameStart = true;
    // The array is indexed by the level itself, not by level - 1. Both counts start at the day's
    // full number, and a paid cure lowers totalPatients.
    st.maxPatients = st.totalPatients = hub->patientArray[std::size_t(level)];
    showFloor(2);
    // Called directly instead of waiting for the door; this is the step that gives the day's pets
    // their seats.
    floor->day().afterDoorOpen();
  }
  // The floor names a pet by its key behind "patient", so "ycat" finds "patientycat".
  std::shared_ptr<Patients> pet(const std::string& key) const {
    return floor->childAs<Patients>("patient" + key);
  }
  // Back from a treatment: the floor rebuilt and the day picked up again.
  void comeBack() {
    showFloor(2);
    floor->afterCurtainOpen();
  }
  void cureOnTheShell(const std::string& key, int hearts) {
    // The flag says which pet is cured, while the shell's counter only says how many hearts were
    // earned, so a cure needs both.
    GamePlay::statics.patient[key].happy = true;
    SWCClass::clockheartCollected = hearts;
  }
};

TEST_F(DayTest, TheFirstDayOfANewGameIsOneYellowCatForItsFirstTreatment) {
  auto& st = GamePlay::statics;
  showFloor(2);
  EXPECT_EQ(st.maxPatients, 1);
  EXPECT_EQ(st.totalPatients, 0);
  floor->day().afterDoorOpen();
  // This is the day's own list, not the hub's array of the same name that holds the number of
  // patients per level. It is empty once the only pet is seated.
  EXPECT_TRUE(floor->day().patientArray.empty());
  ASSERT_EQ(hub->currentPosNoArray.size(), 1u);
  const int seat = hub->currentPosNoArray[0];
  EXPECT_EQ(pet("ycat")->counterNo, seat);
  EXPECT_EQ(pet("ycat")->currentLabel(), "treatment1");
  EXPECT_EQ(pet("ycat")->petStatus, "free");
  EXPECT_TRUE(st.patient["ycat"].Present);
  EXPECT_EQ(st.patient["ycat"].Treatment, "treatment1");
  // Seats count from 1 and the vector from 0, hence the - 1. A seat of 0 means none.
  EXPECT_EQ(floor->day().counter[std::size_t(seat - 1)], "busy");
  EXPECT_TRUE(floor->canClick);
}

TEST_F(DayTest, EveryPetOfADayTakesItsOwnSeatInTableOrder) {
  for (int level : {17, 12, 2}) {
    SCOPED_TRACE(level);
    // The hub keeps these arrays from one level to the next. Uncleared, they would still hold the
    // seats of the level before.
    hub->currentPosNoArray.clear();
    hub->currentPosArray.clear();
    openDay(level);
    const auto arrivals = day::levelRow(level)->arrivals();
    ASSERT_EQ(hub->currentPosNoArray.size(), arrivals.size());
    std::set<int> seats(hub->currentPosNoArray.begin(), hub->currentPosNoArray.end());
    EXPECT_EQ(seats.size(), arrivals.size()) << "no seat given twice";
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
      const auto p = pet(std::string(arrivals[i].pet));
      EXPECT_EQ(p->counterNo, hub->currentPosNoArray[i]);
      EXPECT_EQ(p->currentLabel(), day::treatmentLabel(arrivals[i].treatment));
      // The array holds two numbers for each pet with x first, so the third pet, i = 2, has its x
      // at index 4.
      EXPECT_DOUBLE_EQ(p->x, hub->currentPosArray[2 * i]);
    }
  }
}

TEST_F(DayTest, ASeatIsTheFirstFreeOneCountingOnCyclically) {
  showFloor(2);
  struct Case {
    std::set<int> busy;
    std::set<int> allowed;
  };
  // With 3 to 8 busy, a search that starts at 5 runs past 8 and wraps round to 1, while one that
  // starts at 2 stays there; both answers are right. With all eight busy the answer is 0.
  const Case cases[]{
      {{3, 4, 5, 6, 7, 8}, {1, 2}},
      {{1, 2, 3, 4, 5, 6, 7}, {8}},
      {{2, 3, 4, 5, 6, 7, 8}, {1}},
      {{1, 2, 3, 4, 5, 6, 7, 8}, {0}},
  };
  for (const auto& c : cases) {
    // The search need not start at the same seat each time, so one draw could miss a wrong wrap;
    // sixteen make that less likely.
    for (int draw = 0; draw < 16; ++draw) {
      // getPosition marks the seat it returns as busy, so the seats are put back to the case's own
      // state before each draw.
      for (int seat = 1; seat <= 8; ++seat) floor->day().freeCounter(seat);
      for (int seat : c.busy) floor->day().setCounter(seat);
      const int got = floor->day().getPosition();
      EXPECT_TRUE(c.allowed.count(got)) << "got seat " << got;
      // Seat 0 has no entry, and 0 - 1 as a size_t would index far outside the vector.
      if (got > 0) {
        EXPECT_EQ(floor->day().counter[std::size_t(got - 1)], "busy");
      }
    }
  }
  floor->day().setCounter(0);
  floor->day().setCounter(9);
  floor->day().freeCounter(-1);  // outside the seats: nothing changes, nothing breaks
}

TEST_F(DayTest, PetsKeepTheirSeatsAcrossARebuiltFloorAndTheLeftTreatmentPaysNothing) {
  auto& st = GamePlay::statics;
  openDay(4);
  // A copy, so that the last check compares with the seats first given even if the rebuild changes
  // the hub's array.
  const auto seats = hub->currentPosNoArray;
  const int heartsBefore = st.heartCollected;
  // The yellow cat went up and its treatment was left early: no cured flag.
  SWCClass::clockheartCollected = 1;
  comeBack();
  const auto arrivals = day::levelRow(4)->arrivals();
  for (std::size_t i = 0; i < arrivals.size(); ++i) {
    const auto p = pet(std::string(arrivals[i].pet));
    EXPECT_EQ(p->counterNo, seats[i]) << arrivals[i].pet;
    EXPECT_EQ(p->petStatus, "free");
    EXPECT_EQ(p->currentLabel(), day::treatmentLabel(arrivals[i].treatment));
    EXPECT_EQ(floor->day().counter[std::size_t(seats[i] - 1)], "busy");
  }
  // The shell's counter stands at 1, but the cat's happy flag is not set, so that heart must not
  // be added.
  EXPECT_EQ(st.heartCollected, heartsBefore);
  EXPECT_EQ(st.attendedPatient, 0);
  EXPECT_EQ(hub->currentPosNoArray, seats) << "a rebuilt floor takes no new seats";
}

TEST_F(DayTest, ACuredPetIsPaidItsHeartsOnceAndThenLeaves) {
  auto& st = GamePlay::statics;
  struct Case {
    int hearts;
    int shownHearts;
  };
  for (const Case c : {Case{1, 1}, Case{3, 3}}) {
    SCOPED_TRACE(c.hearts);
    // A new Statics replaces the sound controller along with the rest, so one is put back before
    // the floor is shown.
    st = GamePlay::Statics{};
    st.soundController = std::make_shared<SoundController_GamePlay>();
    hub->currentPosNoArray.clear();
    hub->currentPosArray.clear();
    openDay(3);
    const int seat = pet("rabbit")->counterNo;
    cureOnTheShell("rabbit", c.hearts);
    // The shell's own flag for the rabbit, beside the happy flag in the hub's statics;
    // afterHeartAnim is expected to clear both.
    SWCClass::rabbithappy = true;
    comeBack();
    auto rabbit = pet("rabbit");
    EXPECT_EQ(st.heartCollected, c.hearts) << "paid as soon as the floor is rebuilt";
    EXPECT_EQ(st.attendedPatient, 1);
    EXPECT_EQ(st.totalPatients, 2);
    EXPECT_TRUE(st.patient["rabbit"].orderRecieved);
    EXPECT_EQ(rabbit->petStatus, "check");
    EXPECT_EQ(rabbit->currentLabel(), "happy");
    // The seat is free again while the rabbit is still cheering, well before the goodbye.
    EXPECT_EQ(floor->day().counter[std::size_t(seat - 1)], "free");
    EXPECT_EQ(floor->day().goingPatient, rabbit);

    floor->day().afterHappy(*rabbit);
    floor->day().afterHappy(*rabbit);
    EXPECT_EQ(rabbit->currentLabel(), "happyGo") << "two cheers, then goodbye";
    floor->day().afterHappyGo(rabbit.get());
    // The animation's frame number is the seat number, so a heart over seat 5 means frame 5.
    EXPECT_EQ(frameOf("heartAnim"), seat) << "the heart over the empty seat";
    EXPECT_TRUE(floor->isHeart);
    floor->day().afterHeartAnim(rabbit.get());
    // The counter and the two flags led to the payment. Left set, they would meet the next rebuild
    // as a fresh cure.
    EXPECT_EQ(SWCClass::clockheartCollected, 0);
    EXPECT_FALSE(SWCClass::rabbithappy);
    EXPECT_FALSE(st.patient["rabbit"].happy);
    EXPECT_EQ(floor->childAs<rt::TextField>("hud.heartTxt")->text, std::to_string(c.hearts));

    // Another rebuild: the rabbit stays away and is not paid again.
    comeBack();
    EXPECT_EQ(st.heartCollected, c.hearts);
    EXPECT_EQ(pet("rabbit")->petStatus, "check");
    EXPECT_NE(pet("rabbit")->counterNo, seat);
  }
}

TEST_F(DayTest, AFullHeartBarReadsMax) {
  auto& st = GamePlay::statics;
  struct Case {
    int hearts;
    std::string text;
    std::string barLabel;
  };
  // 180 is the last count written as a number; 181 reads MAX and puts the bar on its "end" label.
  // Below that the bar's frame equals the count, so 7 hearts mean frame 7. An empty barLabel picks
  // the frame check.
  for (const auto& c : {Case{181, "MAX", "end"}, Case{180, "180", ""}, Case{7, "7", ""}}) {
    showFloor(2);
    st.heartCollected = c.hearts;
    // The cat is not cured here; the call is used because it writes the count just set to the HUD.
    floor->day().afterHeartAnim(pet("ycat").get());
    EXPECT_EQ(floor->childAs<rt::TextField>("hud.heartTxt")->text, c.text);
    if (!c.barLabel.empty())
      EXPECT_EQ(labelOf("hud.smilybar"), c.barLabel);
    else
      EXPECT_EQ(frameOf("hud.smilybar"), c.hearts);
  }
}

TEST_F(DayTest, APetSentHomeNeverComesBackAndTheLastOneEndsTheDayWithoutABonus) {
  auto& st = GamePlay::statics;
  openDay(2);
  const auto seats = hub->currentPosNoArray;
  // The yellow cat is cured and paid first.
  cureOnTheShell("ycat", 1);
  comeBack();
  floor->day().afterHeartAnim(pet("ycat").get());
  // Read after the cat is paid, so a bonus given later by mistake would show as a difference.
  const int hearts = st.heartCollected;
  // The rabbit is sent home through its card.
  auto rabbit = pet("rabbit");
  // sendPetHome takes no argument and works on the pet whose card is open, so the card has to come
  // first.
  floor->day().openPetCard(rabbit);
  EXPECT_EQ(floor->GameState_Step, "petInfo");
  EXPECT_EQ(floor->day().petMc, rabbit);
  EXPECT_EQ(labelOf("petInfo.ininfopanel"), "rabbittreatment1");
  floor->day().sendPetHome();
  EXPECT_FALSE(st.patient["rabbit"].Present);
  EXPECT_EQ(floor->day().counter[std::size_t(seats[1] - 1)], "free");
  EXPECT_EQ(rabbit->currentLabel(), "rabbittreatment1Go");
  EXPECT_TRUE(st.isAllGone);
  rabbit->resetMe();
  EXPECT_TRUE(st.targetCompleted);
  EXPECT_EQ(floor->GameState_Step, "newDay");
  EXPECT_EQ(st.heartCollected, hearts) << "no bonus for a day ended by sending home";

  comeBack();
  EXPECT_EQ(pet("rabbit")->counterNo, 0) << "a pet sent home stays away";
}

TEST_F(DayTest, EveryPhotoOfAFullDayLiesOnTheNotepad) {
  openDay(31);
  floor->canClick = true;
  tap("writingpad");
  // The boxes are measured only when the panel has reached its "end" label, as their places before
  // that say nothing about where they come to rest.
  driver.until("nextdayPanel", "label", "end", 10);
  auto boundsOf = [&](const std::string& path) {
    auto obj = floor->child("nextdayPanel." + path);
    EXPECT_TRUE(obj) << path;
    // A missing object or one without bounds gives an empty rectangle, so the test reports it and
    // goes on instead of dereferencing nothing.
    return obj ? obj->getBounds(stage.get()).value_or(rt::Rect{}) : rt::Rect{};
  };
  const rt::Rect pad = boundsOf("padBack");
  for (int n = 1; n <= 5; ++n) {
    const rt::Rect box = boundsOf("inpanel.box" + std::to_string(n));
    // Both rectangles are in stage coordinates, and with two opposite corners inside the pad the
    // whole box is inside.
    EXPECT_TRUE(pad.contains({box.left(), box.top()}) && pad.contains({box.right(), box.bottom()}))
        << "box " << n << " at " << box.left() << ".." << box.right() << " on a pad " << pad.left()
        << ".." << pad.right();
  }
}

TEST_F(DayTest, TheFirstHeartOfANewGameShowsTheHeartBarsBadge) {
  GamePlay::statics.heartCollected = 0;
  openDay(1);
  cureOnTheShell("ycat", 1);
  comeBack();
  // The badge marks the step from 0 to 1 heart, so that step has to be certain before the badge is
  // looked at.
  ASSERT_EQ(GamePlay::statics.heartCollected, 1);
  auto badge = clip("hud.hudNotification");
  driver.wait(2);
  EXPECT_TRUE(badge->visible) << "the badge is seen on the heart bar";
  EXPECT_TRUE(badge->isPlaying());
}

TEST_F(DayTest, TheNotepadKeepsThePetSentHomeMarkedGoneOnARebuiltFloor) {
  openDay(4);
  const auto arrivals = day::levelRow(4)->arrivals();
  ASSERT_GE(arrivals.size(), 2u);
  const std::string sent(arrivals[1].pet);
  floor->day().openPetCard(pet(sent));
  floor->day().sendPetHome();
  pet(sent)->resetMe();
  comeBack();
  floor->canClick = true;
  tap("writingpad");
  for (std::size_t i = 0; i < arrivals.size() && i < 5; ++i) {
    const std::string box = "nextdayPanel.inpanel.box" + std::to_string(i + 1);
    EXPECT_EQ(labelOf(box), "patient" + std::string(arrivals[i].pet));
    // The pet sent home keeps its box in arrival order and is only marked; the pets after it do
    // not move up.
    EXPECT_EQ(labelOf(box + ".charLock"), arrivals[i].pet == sent ? "gone" : "free")
        << arrivals[i].pet;
  }
}

TEST_F(DayTest, TheDayEndBonusIsPaidOnceAlsoWhenTheNotepadShowsAgain) {
  auto& st = GamePlay::statics;
  struct Case {
    int level;
    int heartsAtDayEnd;  // a heart a cure, and the bonus
  };
  // Level 1 has one pet and a bonus of 1, which makes 2 hearts; level 3 has three pets and a bonus
  // of 2, which makes 5.
  for (const Case c : {Case{1, 1 + 1}, Case{3, 3 + 2}}) {
    SCOPED_TRACE(c.level);
    st = GamePlay::Statics{};
    st.soundController = std::make_shared<SoundController_GamePlay>();
    hub->currentPosNoArray.clear();
    hub->currentPosArray.clear();
    openDay(c.level);
    // The shell has a single heart counter, so each pet is cured, paid and cleared before the next
    // one.
    for (const auto& arrival : day::levelRow(c.level)->arrivals()) {
      const std::string key(arrival.pet);
      cureOnTheShell(key, 1);
      comeBack();
      floor->day().afterHeartAnim(pet(key).get());
    }
    EXPECT_EQ(floor->GameState_Step, "newDay");
    EXPECT_TRUE(st.isAllAttended);
    EXPECT_EQ(st.heartCollected, c.heartsAtDayEnd);
    EXPECT_EQ(st.attendedPatient, 0);
    // The player leaves and comes back (or restarts the game) before starting the next day.
    for (int again = 0; again < 2; ++again) {
      comeBack();
      EXPECT_EQ(floor->GameState_Step, "newDay") << "the notepad shows again";
      EXPECT_EQ(st.heartCollected, c.heartsAtDayEnd) << "and pays nothing";
    }
  }
}

// The player opens the notepad while the day's last cured pet cheers, and its heart lands with
// the notepad open: that is the day's end, with its bonus, and the next day starts with it paid
// once, whichever way the notepad is closed.
class DayEndOnTheOpenNotepadTest : public DayTest,
                                   public ::testing::WithParamInterface<const char*> {
 protected:
  // Level 1's cat comes back cured, the player opens the notepad (and then does `meanwhile`)
  // while it cheers, and its heart flies to the bar: the notepad shows the day's end.
  void heartLandsOnTheOpenNotepad(const std::function<void()>& meanwhile = [] {}) {
    auto& st = GamePlay::statics;
    openDay(1);
    cureOnTheShell("ycat", 1);
    comeBack();
    // An ASSERT in this helper leaves only the helper; the calling test still runs on, so its
    // later failures may just follow from this one.
    ASSERT_EQ(pet("ycat")->currentLabel(), "happy");
    tap("writingpad");
    driver.until("nextdayPanel", "label", "end", 10);
    meanwhile();
    // The cat's heart was already added by comeBack. The day's end then adds the bonus, which
    // gives the 2 checked last.
    ASSERT_EQ(st.heartCollected, 1) << "the cat's heart";
    // The cheer, the goodbye and the flight run by themselves here. The limit of 900 waits keeps a
    // day that never ends from hanging the test.
    for (int t = 0; t < 900 && !st.targetCompleted; ++t) driver.wait(1);
    ASSERT_TRUE(st.targetCompleted) << "the cat's heart has flown to the bar";
    driver.until("nextdayPanel", "label", "end", 10);
    EXPECT_EQ(floor->GameState_Step, "newDay");
    EXPECT_EQ(labelOf("nextdayPanel.inpanel.box1.charLock"), "check");
    EXPECT_EQ(frameOf("nextdayPanel.inpanel.bonusheart"), 2) << "level 1's bonus heart shows";
    EXPECT_EQ(st.heartCollected, 2);
  }
};

TEST_F(DayEndOnTheOpenNotepadTest, TheDaysLastHeartAnswersTheDaySkipQuestionLeftOpen) {
  heartLandsOnTheOpenNotepad([&] {
    // The day is not over yet at this point, so the button asks first instead of moving on.
    tap("btn_NextDay");
    driver.until("gameexitPopup", "label", "end", 20);
  });
  EXPECT_EQ(frameOf("gameexitPopup"), 1) << "nothing is left to skip";
  tap("btn_NextDay");
  for (int t = 0; t < 20 && GamePlay::statics.currentLevel == 1; ++t) driver.wait(1);
  EXPECT_EQ(GamePlay::statics.currentLevel, 2);
  EXPECT_EQ(GamePlay::statics.heartCollected, 2);
}

TEST_P(DayEndOnTheOpenNotepadTest, TheDaysLastHeartPaysTheBonusHoweverTheNotepadCloses) {
  auto& st = GamePlay::statics;
  heartLandsOnTheOpenNotepad();
  const std::string close = GetParam();
  // The back key is no child of the floor that could be tapped, so it goes to the stage as a key
  // press.
  if (close == "back key")
    stage->keyDown(rt::Key::BACK);
  else
    tap(close);
  // The wait stops as soon as the level changes, and nothing is pressed again, so one close has to
  // be enough.
  for (int t = 0; t < 20 && st.currentLevel == 1; ++t) driver.wait(1);
  EXPECT_EQ(st.currentLevel, 2) << "one close starts the next day";
  EXPECT_EQ(st.heartCollected, 2) << "the bonus paid once";
}

INSTANTIATE_TEST_SUITE_P(EachWayToClose, DayEndOnTheOpenNotepadTest,
                         ::testing::Values("btn_NextDay", "btn_NextClose", "back key"),
                         [](const auto& info) {
                           std::string name = info.param;
                           // GoogleTest refuses a space in a test's name. "back key" becomes
                           // "backkey", and with the underscores gone too "btn_NextDay" becomes
                           // "btnNextDay".
                           std::erase(name, ' ');
                           std::erase(name, '_');
                           return name;
                         });

}  // namespace
}  // namespace floor_testing

namespace floor_testing {
namespace {

// After level 30 the days are drawn from 2 to 31; levels before run in order.
TEST_F(DayTest, AfterLevelThirtyTheNextDayIsDrawnFromTwoToThirtyOne) {
  auto& st = GamePlay::statics;
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    for (int level : {29, 30, 31}) {
      SCOPED_TRACE(level);
      // Reseeded for each level, so a failing pair of seed and level draws the same day when it is
      // run alone.
      stage->services().random.reseed(seed);
      st.currentLevel = level;
      showFloor(2);
      st.isNewDay = true;
      floor->popups().afterNextDayPanel();
      // 29 still counts on to 30. From 30 the next day is drawn, so 31 is only one of thirty
      // possible results there.
      if (level == 29) {
        EXPECT_EQ(st.currentLevel, 30);
      } else {
        EXPECT_GE(st.currentLevel, 2);
        EXPECT_LE(st.currentLevel, 31);
      }
      // Looked up with the new level, so the counts have to belong to the day just chosen and not
      // to the one that ended.
      EXPECT_EQ(st.maxPatients, hub->patientArray[std::size_t(st.currentLevel)]);
      EXPECT_EQ(st.totalPatients, st.maxPatients);
    }
  }
}

}  // namespace
}  // namespace floor_testing
