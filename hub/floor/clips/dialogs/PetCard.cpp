/*
 * Builds the pet card: its panel, the picture of the pet with its ailment, and the treatment,
 * clock, send-home and close buttons. The card speaks when it reaches "end". Closing runs
 * "goback", whose last frame gives input back to the floor and then jumps to frame 1, where the
 * voice stops and the chosen pet is forgotten.
 */
#include "hub/GamePlay.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/floor/clips/dialogs/FloorDialogs.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/PetResults.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

Mc_pet_information_932::Mc_pet_information_932() {
  using namespace art;
  frames(LAST);
  label(END, "end");
  label(GOBACK, "goback");
  placePanel("cardBack", captioned(rt::Look::round(box(420, 300), color::panel), "", 14), 2, END,
             LAST);
  place<PetInfoPanel>("ininfopanel", 2, LAST).pos(-60, -30);
  place<btnInjection_963>("btn_Treatment", 2, LAST).pos(110, -60);
  place<btnCLock_959>("btn_Clock", 2, LAST).pos(110, 10);
  place("btn_Exit",
        button(captioned(rt::Look::round(box(150, 40), color::red), "Send home", 16, color::white)),
        2, LAST)
      .pos(-60, 105);
  place("btn_InfoClose",
        button(captioned(rt::Look::ellipse(box(40, 40), color::red), "X", 18, color::white)), 2,
        LAST)
      .pos(195, -135);

  action(1, [this] {
    stop();
    Sounds::stop(Sounds::SOUND_DIAG4);
    // No pet is marked by the word "null", not by an empty string, so code that reads petName has
    // to compare with that word.
    if (auto* f = floor(1)) f->day().petName = "null";
  });
  action(END, [this] {
    stop();
    cue(1, "diag4");
  });
  // A direct jump to frame 1 skips this step and leaves canClick and busy as they were.
  action(LAST, [this] {
    stop();
    if (auto* f = floor(1)) {
      f->state().canClick = true;
      f->state().busy = false;
    }
    gotoAndStop(1);
  });
}

PetInfoPanel::PetInfoPanel() {
  using namespace art;
  mouseChildren = false;
  // Two frames per pet after the resting frame: the third pet has "treatment1" on frame 6 and
  // "treatment2" on frame 7.
  frames(1 + 2 * int(hub::PET_KEYS.size()));
  int frame = 2;
  for (std::string_view pet : hub::PET_KEYS) {
    for (const char* treatment : {"treatment1", "treatment2"}) {
      const std::string key = std::string(pet) + treatment;
      label(frame, key);
      // Wrapped in a string so that the text is compared; two bare char pointers would compare
      // addresses.
      const char* ailment =
          std::string(treatment) == "treatment1" ? "feels sore" : "has the sniffles";
      place("cardPet",
            shape(captioned(rt::Look::ellipse(box(150, 150), color::cream),
                            std::string(petName(pet)), 20)),
            frame, frame);
      place("cardKey", text(ailment, {-90, 80, 180, 22}, {14}), frame, frame);
      ++frame;
    }
  }
  action(1, [this] { stop(); });
  for (int f = 2; f <= totalFrames(); ++f) action(f, [this] { stop(); });
}

btnInjection_963::btnInjection_963() {
  using namespace art;
  frames(2);
  label(2, "free");
  place("look", shape(captioned(rt::Look::round(box(150, 56), color::play), "Treatment", 18,
                                color::white)));
  // Both frames look alike and keep the children from the pointer, so a tap reads the button's own
  // name; "free" differs only as a state.
  restAt(1);
  restAt(2);
}

btnCLock_959::btnCLock_959() {
  using namespace art;
  frames(2);
  label(2, "free");
  place("look", shape(captioned(rt::Look::round(box(150, 56), color::blue), "Against the clock", 15,
                                color::white)));
  restAt(1);
  restAt(2);
}
