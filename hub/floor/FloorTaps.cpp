// Taps on the floor's props and zones, by instance name. Names not listed do nothing.

#include <array>
#include <utility>

#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/clips/props/FloorProps.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "hub/tolly/PutBack.hpp"
#include "rt/text_field.hpp"
#include "shell/kit/ModuleSounds.hpp"
#include "shell/kit/TapTable.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
// The wish bubble has opened and shows `wish`.
bool wishShown(const Step_GamePlay& f, std::string_view wish) {
  // The "end" label is required as well as the picture, so a tap while the bubble is still opening
  // does not count as an answer.
  auto bubble = f.clip("tollyhint");
  auto picture = f.clip("tollyhint.tollyhint1");
  return bubble && picture && bubble->currentLabel() == "end" && picture->currentLabel() == wish;
}

// Tolly moves to the other place: the figure shown there becomes the current one.
void showFigure(Step_GamePlay& f, const char* hide, const char* show, int position,
                const char* pose) {
  f.gotoStop(hide, "blank");
  // Tolly's life and the hub each hold the current figure, and the two must agree. The callers
  // pair tolly1 with position 0 and tolly2 with position 1.
  f.tolly().currentVezu = f.clip(show);
  if (auto* gamePlay = f.ownerAs<GamePlay>(1)) {
    gamePlay->currentVezuPos = position;
    gamePlay->currentVezu = f.tolly().currentVezu;
  }
  // The pose comes last, once currentVezu already names the figure being shown.
  f.tollyTo(pose);
}

const TapTable<Step_GamePlay> kTaps{
    {"phone",
     [](Step_GamePlay& f) {
       auto phone = f.clip("phone");
       // The phone is answered only while tolly1, the figure at the desk, is the current one.
       if (!phone || f.busy || f.isFight || f.tolly().currentVezu != f.clip("tolly1")) return;
       const std::string at = phone->currentLabel();
       if (at != "free" && at != "shake" && at != "updated") return;
       f.tolly().resetTollyHint();  // she takes the call, whatever she wished for
       // Keeps a second tap out through the test above, and stops onUp from giving her a prop
       // during the call. Nothing in this handler clears it again.
       f.busy = true;
       using enum tolly::DeskProp;
       tolly::putBack(f.lookups(), {Burger, Juice, LetterPad});
       // The plain phone ("free" or "shake") and the upgraded one ("updated") each have their own
       // picked-up label and matching pose.
       if (at == "free" || at == "shake") {
         phone->gotoAndStop(Mc_telephone_776::PICK);
         f.tollyTo("phone");
       } else {
         phone->gotoAndStop(Mc_telephone_776::PICK1);
         f.tollyTo("phone1");
       }
       phone->visible = false;
       if (auto desk = f.child("tollytable")) desk->visible = false;
     }},
    {"coffeemachine",
     [](Step_GamePlay& f) {
       // Only frame 1 takes the tap, so tapping again while it plays does not restart it.
       if (auto machine = f.clip("coffeemachine"); machine && machine->currentFrame() == 1) {
         f.playEffects("shake3");
         machine->gotoAndPlay(2);
       }
     }},
    {"photoframe",
     [](Step_GamePlay& f) {
       if (auto frame = f.clip("photoframe"); frame && frame->currentFrame() == 1) {
         f.playEffects("shake3");
         frame->gotoAndPlay(2);
       }
     }},
    {"horse",
     [](Step_GamePlay& f) {
       auto horse = f.clip("horse");
       // Taps count at frames 1 and 3 and step the clip on by one, to 2 or 4, where further taps
       // are ignored.
       if (!horse || (horse->currentFrame() != 1 && horse->currentFrame() != 3)) return;
       f.playEffects("scooter");
       f.tolly().answerWish("horse");
       horse->nextFrame();
     }},
    {"salinebottle",
     [](Step_GamePlay& f) {
       auto stand = f.clip("salinebottle");
       if (!stand || (stand->currentFrame() != 1 && stand->currentFrame() != 3)) return;
       // The sound depends on the frame, so it is chosen before nextFrame moves the stand:
       // "shake1" at 1, "cylinder" at 3.
       f.playEffects(stand->currentFrame() == 1 ? "shake1" : "cylinder");
       f.tolly().answerWish("salinebottle");
       stand->nextFrame();
     }},
    {"plane",
     [](Step_GamePlay& f) {
       auto card = f.clip("petInfo");
       // A pet card at any frame but 1 holds the plane back; a card that is not found does not.
       if (card && card->currentFrame() != 1) return;
       f.tolly().answerWish("plane");
       f.gotoStop("plane", Mc_airoplane_788::FLIGHT);
       // At rest the plane is placed behind the floor, so it has to come forward to be seen in
       // flight.
       f.toFront("plane");
     }},
    {"calender",
     [](Step_GamePlay& f) {
       auto calendar = f.clip("calender");
       // A tap during the page's fall is ignored, so one fall moves the date by one day.
       if (!calendar || calendar->currentFrame() != 1) return;
       f.playEffects("calender");
       f.tolly().answerWish("calender");
       calendar->gotoAndPlay(2);
       // The date moves before writeCalendarDate reads it: from day 7, the page and hintDate both
       // become "08".
       auto& date = GamePlay::statics.currentCalDate;
       date = date.plusDays(1);
       // The new day shows on the page under the falling one; the front page takes it at the end.
       f.writeCalendarDate("cPage2");
     }},
    {"ac",
     [](Step_GamePlay& f) {
       // The air conditioner switches on (frame 1, blowing) and off again ("updated").
       auto ac = f.clip("ac");
       if (!ac) return;
       // The else matters: with two separate tests, a tap at "updated" would go to frame 1 and
       // straight back to 2. At "blank" neither test holds.
       if (ac->currentLabel() == "updated")
         ac->gotoAndStop(1);
       else if (ac->currentFrame() == 1)
         ac->gotoAndStop(2);
     }},
    {"heartAnim",
     [](Step_GamePlay& f) {
       if (auto heart = f.clip("heartAnim.inheart"); heart && heart->currentFrame() == 1)
         heart->gotoAndPlay(2);
     }},
    {"droptolly1",
     [](Step_GamePlay& f) {
       // Both wishes lead to tolly2. This one leaves busy alone and always takes the "no" pose;
       // "h_pets" clears busy and takes "no" only during a fight.
       if (wishShown(f, "h_fightpet")) {
         if (auto zone = f.child("droptolly1")) zone->mouseEnabled = false;
         f.isSeatHint = false;
         f.tolly().resetTollyHint();
         showFigure(f, "tolly1", "tolly2", 1, "no");
       } else if (wishShown(f, "h_pets")) {
         if (auto zone = f.child("droptolly1")) zone->mouseEnabled = false;
         f.tolly().resetTollyHint();
         f.busy = false;
         showFigure(f, "tolly1", "tolly2", 1, f.isFight ? "no" : "normal");
       }
     }},
    {"droptolly2",
     [](Step_GamePlay& f) {
       if (!wishShown(f, "h_seat")) return;
       // The zone takes no more presses once the wish is met, as at set-up.
       if (auto zone = f.child("droptolly2")) zone->mouseEnabled = false;
       f.tolly().resetTollyHint();
       showFigure(f, "tolly2", "tolly1", 0, "normal");
     }},
    {"fightCloud",
     [](Step_GamePlay& f) {
       if (!wishShown(f, "h_fight")) return;
       Sounds::stop(Sounds::SOUND_FIGHT);
       f.tolly().resetTollyHint();
       // With the fight over, the camera, the phone and the giving of props are no longer held
       // back by this flag.
       f.isFight = false;
       f.busy = false;
       f.isHint = false;
       if (auto cloud = f.child("fightCloud")) cloud->x = Step_GamePlay::PARKED_X;
       f.tollyTo("thanks");
     }},
};
}  // namespace

// The last step of onDown. Names that the press table has already answered, such as "patientdog",
// arrive here too and leave at the first test.
void Step_GamePlay::clickActivity(const std::string& tapped) {
  if (!kTaps.has(tapped)) return;
  kTaps.run(*this, tapped);
}
