/*
 * Builds the yes/no questions on one shared base, which the two dialogs fill with their text and
 * voices. A question grows in, speaks at "end" while its buttons show, and shrinks away through
 * "goback" to frame 1, where its own voice is stopped.
 */
#include "hub/GamePlay.hpp"
#include "hub/floor/clips/dialogs/FloorDialogs.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

QuestionPopup::QuestionPopup(const char* question, int ownVoiceId, const char* voice,
                             int alsoStopsId) {
  using namespace art;
  frames(LAST);
  label(END, "end");
  label(GOBACK, "goback");
  // A question is answered before anything else: an undrawn shield over the whole stage keeps
  // the card or the notepad beneath, whose buttons show beside the question, from taps.
  rt::Look shield = rt::Look::rect({-400, -240, 800, 480}, color::white);
  shield.drawn = false;
  place("questionShield", shield, 2, LAST);
  placePanel("questionBack", captioned(rt::Look::round(box(360, 200), color::panel), question, 20),
             2, END, LAST)
      .pos(0, -20);
  // Both buttons exist on the "end" frame alone, so no answer can be tapped while the question
  // grows or shrinks.
  place("btnYes",
        button(captioned(rt::Look::round(box(110, 48), color::play), "Yes", 20, color::white)), END,
        END)
      .pos(-80, 50);
  place("btnNo",
        button(captioned(rt::Look::round(box(110, 48), color::red), "No", 20, color::white)), END,
        END)
      .pos(80, 50);
  action(1, [this, ownVoiceId] {
    stop();
    Sounds::stop(ownVoiceId);
  });
  // `voice` is kept as a bare pointer and read when the frame runs, so callers must pass text that
  // outlives the clip, such as a literal.
  action(END, [this, voice, alsoStopsId] {
    stop();
    if (!floor(1)) return;
    // The test lets id 0 through as a real sound; only a negative id means there is nothing to
    // stop.
    if (alsoStopsId >= 0) Sounds::stop(alsoStopsId);
    cue(1, voice);
  });
  action(LAST, [this] {
    stop();
    gotoAndStop(1);
  });
}

Mc_Clinova_974::Mc_Clinova_974()
    : QuestionPopup("Send this patient home?", Sounds::SOUND_EXITDIAG, "exitdiag",
                    Sounds::SOUND_DIAG4) {}

Mc_pet_wanttoexit_922::Mc_pet_wanttoexit_922()
    : QuestionPopup("Start a new day before\nevery patient is treated?", Sounds::SOUND_NEWDAYDIAG,
                    "newdaydiag", -1) {}
