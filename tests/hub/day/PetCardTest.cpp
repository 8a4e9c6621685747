// The pet card: which taps open it, and what its buttons do once it has opened.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hub/floor/FloorTest.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "rt/text_field.hpp"
#include "shell/SWCClass.hpp"

namespace floor_testing {
namespace {

// Drives the pet card on a floor with level 2 seated, from the call or tap that opens it to what
// each button leaves behind. Most tests seat the pets, open a card, wait until it stands at its
// end label and only then press a button, because buttons do nothing while the card is still
// opening. The outcome is read from the floor's state name, the labels of the clips and the
// statics of GamePlay and SWCClass. Those statics are shared by all the tests, so the shell's run
// state is reset before and after each one.
class PetCardTest : public FloorTest {
 protected:
  PetCardTest() { SWCClass::resetRunState(); }
  ~PetCardTest() override { SWCClass::resetRunState(); }

  // Level 2 seated: a yellow cat for its second treatment and a rabbit for its first.
  void seatLevelTwo() {
    auto& st = GamePlay::statics;
    // The level and the day's counts go into the statics before the floor is shown, and the pets
    // are looked up only after afterDoorOpen has run.
    st.currentLevel = 2;
    st.isGameStart = true;
    st.maxPatients = st.totalPatients = 2;
    showFloor(2);
    floor->day().afterDoorOpen();
  }
  std::shared_ptr<Patients> pet(const std::string& key) const {
    return floor->childAs<Patients>("patient" + key);
  }
  // Lets the card play until it stands open.
  bool waitForCardOpen() {
    // The wait is bounded at 200 ticks, so a card that never opens fails the caller's assertion
    // instead of hanging the run.
    for (int t = 0; t < 200 && labelOf("petInfo") != "end"; ++t) driver.wait(1);
    return labelOf("petInfo") == "end";
  }
};

TEST_F(PetCardTest, ThePetAndItsCardSpeakOfItByName) {
  // A still picture carries its caption on its one drawing.
  auto captionOf = [](const std::shared_ptr<rt::Clip>& picture) {
    // A missing picture gives a readable text, so the comparison fails with a message instead of
    // following a null pointer.
    if (!picture) return std::string("(missing)");
    const auto& parts = picture->children();
    return parts.empty() ? picture->look.caption : parts.front()->look.caption;
  };
  seatLevelTwo();
  EXPECT_EQ(captionOf(pet("ycat")->childAs<rt::Clip>("body")), "Yellow cat");
  floor->day().openPetCard(pet("ycat"));
  ASSERT_TRUE(waitForCardOpen());
  auto card = clip("petInfo.ininfopanel");
  ASSERT_EQ(card->currentLabel(), "ycattreatment2") << "the label keeps its key";
  EXPECT_EQ(captionOf(card->childAs<rt::Clip>("cardPet")), "Yellow cat");
  EXPECT_EQ(card->childAs<rt::TextField>("cardKey")->text, "has the sniffles");
}

TEST_F(PetCardTest, OnlyAWaitingPetOpensTheCard) {
  struct Case {
    const char* what;
    // Runs after the pets are seated and just before the card is asked for, so each case changes
    // one thing on an otherwise ready floor.
    std::function<void(Step_GamePlay&, Patients&)> before;
    bool opens;
  };
  const Case cases[]{
      {"waiting on its seat", [](Step_GamePlay&, Patients&) {}, true},
      {"cured today", [](Step_GamePlay&, Patients& p) { p.petStatus = "check"; }, false},
      {"back cured, not yet paid",
       [](Step_GamePlay&, Patients& p) { GamePlay::statics.patient[p.petKey].happy = true; },
       false},
      {"two pets fighting", [](Step_GamePlay& f, Patients&) { f.isFight = true; }, false},
      {"Tolly off to dress up", [](Step_GamePlay& f, Patients&) { f.isClickable = true; }, false},
      {"another card open",
       [](Step_GamePlay& f, Patients&) {
         // The rabbit's card goes up first, so petMc already holds a pet and the request for the
         // cat must not replace it.
         f.day().openPetCard(f.childAs<Patients>("patientrabbit"));
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The patient records are static and outlive the floor. Without this, the case that sets happy
    // would leave the cat cured for the cases after it.
    GamePlay::statics.patient["ycat"].happy = false;
    seatLevelTwo();
    auto ycat = pet("ycat");
    c.before(*floor, *ycat);
    floor->day().openPetCard(ycat);
    EXPECT_EQ(floor->day().petMc == ycat, c.opens);
    if (c.opens) {
      EXPECT_EQ(floor->GameState_Step, "petInfo");
      EXPECT_TRUE(GamePlay::statics.isPopUp);
      EXPECT_EQ(labelOf("petInfo.ininfopanel"), "ycattreatment2");
      EXPECT_EQ(ycat->currentLabel(), "treatment2afraid");
    }
  }
}

TEST_F(PetCardTest, TheCardsButtonsActOnlyOnceItIsOpen) {
  seatLevelTwo();
  floor->day().openPetCard(pet("rabbit"));
  floor->day().onPetCardButton("btn_Treatment");
  // No choice yet is the text "null", not an empty string or a null pointer.
  EXPECT_EQ(GamePlay::statics.currentTreatment, "null") << "still opening";
  ASSERT_TRUE(waitForCardOpen());
  floor->day().onPetCardButton("btn_InfoClose");
  EXPECT_EQ(floor->GameState_Step, "menu");
  EXPECT_EQ(labelOf("petInfo"), "goback");
  EXPECT_TRUE(floor->canClick);
}

TEST_F(PetCardTest, TheTreatmentButtonsSendTheCardsKeyUpUntimedOrAgainstTheClock) {
  for (const bool clock : {false, true}) {
    SCOPED_TRACE(clock);
    // Both values are put back on each pass, so what is read at the end comes from this pass's
    // button and not from the one before.
    SWCClass::isClockMode = false;
    GamePlay::statics.currentTreatment = "null";
    GamePlay::statics.soundOff = true;
    seatLevelTwo();
    floor->day().openPetCard(pet("ycat"));
    ASSERT_TRUE(waitForCardOpen());
    floor->day().onPetCardButton(clock ? "btn_Clock" : "btn_Treatment");
    EXPECT_EQ(GamePlay::statics.currentTreatment, "ycattreatment2");
    EXPECT_EQ(SWCClass::isClockMode, clock);
    EXPECT_FALSE(GamePlay::statics.isPopUp);
    EXPECT_TRUE(SWCClass::soundOffMain) << "the hub's switches go to the shell";
  }
}

TEST_F(PetCardTest, NoToSendingHomeKeepsTheCardOpen) {
  seatLevelTwo();
  floor->day().openPetCard(pet("rabbit"));
  ASSERT_TRUE(waitForCardOpen());
  floor->day().onPetCardButton("btn_Exit");
  EXPECT_EQ(floor->GameState_Step, "exitPopup");
  // The question has its own opening to play, so it is given time to stand open before it is
  // answered.
  for (int t = 0; t < 200 && labelOf("exitPopup") != "end"; ++t) driver.wait(1);
  floor->popups().onQuestionAnswer("btnNo");
  EXPECT_EQ(floor->GameState_Step, "petInfo");
  EXPECT_EQ(labelOf("petInfo"), "end");
  EXPECT_TRUE(GamePlay::statics.patient["rabbit"].Present);
}

// The question stands over its card: the card's buttons that show beside it take no tap until
// it is answered, so the question never floats over the floor without its card.
TEST_F(PetCardTest, TheSendHomeQuestionKeepsTheCardsButtonsBesideItFromTaps) {
  for (const char* button : {"btn_InfoClose", "btn_Exit"}) {
    SCOPED_TRACE(button);
    seatLevelTwo();
    floor->canClick = true;
    tap("patientrabbit");
    ASSERT_TRUE(waitForCardOpen());
    tap("btn_Exit");
    for (int t = 0; t < 200 && labelOf("exitPopup") != "end"; ++t) driver.wait(1);
    ASSERT_EQ(labelOf("exitPopup"), "end");
    // Both bounds are taken in stage coordinates, so the button's centre can be compared with the
    // question and then tapped at that same point.
    const rt::Rect question =
        floor->child("exitPopup.questionBack")->getBounds(stage.get()).value_or(rt::Rect{});
    const rt::Point at =
        floor->child("petInfo." + std::string(button))->getBounds(stage.get())->center();
    // If the question covered this point, the tap would land on the question and say nothing about
    // the card's button.
    ASSERT_FALSE(question.contains(at)) << "the button shows beside the question";
    driver.tapAt(at);
    // Ten ticks give a tap that was wrongly taken time to show in the labels.
    driver.wait(10);
    EXPECT_EQ(labelOf("petInfo"), "end");
    EXPECT_EQ(labelOf("exitPopup"), "end");
    EXPECT_EQ(floor->GameState_Step, "exitPopup");
    tap("btnNo");
    EXPECT_EQ(floor->GameState_Step, "petInfo") << "the question still answers";
  }
}

}  // namespace
}  // namespace floor_testing
