/*
 * Builds the letter pad, burger, coffee machine and calendar of the floor as timelines with
 * resting frames. Their actions end sounds at fixed frames, open the coffee cup for taking, and
 * tell the floor when a calendar page has fallen. The sounds stopped here are mostly started
 * elsewhere, so the frame numbers have to fit the runs they belong to.
 */
#include "hub/GamePlay.hpp"
#include "hub/floor/clips/props/FloorProps.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

using Sounds = ModuleSounds<GamePlay>;

namespace {
rt::Factory propLook(rt::Look look, const char* caption, double size = 11) {
  return art::shape(art::captioned(std::move(look), caption, size));
}
}  // namespace

Mc_letterpad_770::Mc_letterpad_770() {
  using namespace art;
  frames(2);
  label(2, "blank");
  place("look", propLook(rt::Look::rect(box(44, 34), color::white), "letters"), 1, 1);
  // Whenever the pad comes back, Tolly's writing has stopped.
  restAt(1, [] { Sounds::stop(Sounds::SOUND_WRITE); });
  restAt(2);
}

// The inner burger spans both frames and is hidden through visible instead of being taken off. It
// can thus keep its plain or "updated" look, and the path "burger.inburger" still resolves while
// the burger is "blank".
burgger_763::burgger_763() {
  frames(2);
  label(2, "blank");
  place<InBurger>("inburger", 1, 2);
  restAt(1, [this] {
    if (auto in = child("inburger")) in->visible = true;
  });
  restAt(2, [this] {
    if (auto in = child("inburger")) in->visible = false;
  });
}

InBurger::InBurger() {
  using namespace art;
  frames(2);
  label(2, "updated");
  place("look", propLook(rt::Look::ellipse(box(44, 30), 0xD7A86E), "burger"), 1, 1);
  place("look", propLook(rt::Look::ellipse(box(50, 34), 0xE6A23C), "big burger"), 2, 2);
  restAt(1);
  restAt(2);
}

coffemachineanime_734::coffemachineanime_734() {
  using namespace art;
  frames(BLANK);
  label(END, "end");
  label(BLANK, "blank");
  // The spans tell the story: the machine stays through 36, the stream shows from 22 to 34, and
  // the cup goes after 35, so "end" is the machine without its cup.
  place("machine", propLook(rt::Look::round({-28, -70, 56, 70}, 0x8D6E63), "coffee", 12), 1, END);
  place("stream", shape(rt::Look::rect({-3, -30, 6, 20}, 0x5D4037)), POURS, CUP_READY - 1);
  place("hitcoffee", propLook(rt::Look::round(box(26, 20), color::white), "cup", 10), 1, CUP_READY)
      .pos(0, -8);
  restAt(1);
  // The shaking sound ends one frame before the pouring cue at 22, so the two do not overlap.
  // Neither action stops the clip, which runs on to the ready cup.
  action(SHAKE_ENDS, [] { Sounds::stop(Sounds::SOUND_SHAKE3); });
  action(POURS, [this] { cue(1, "pour"); });
  // The cup is ready: it can be taken now, and only now.
  openAt(CUP_READY, [] { Sounds::stop(Sounds::SOUND_POUR); });
  restAt(END);
  restAt(BLANK);
}

calnderpagerfalldoen_781::calnderpagerfalldoen_781() {
  using namespace art;
  frames(BLANK);
  label(BLANK, "blank");
  // Both pages come from this one recipe and hold children of the same names, so a text has to be
  // reached through its page, as in "cPage1.cDateTxt".
  auto page = [](const char* name) {
    return [name]() -> std::shared_ptr<rt::DisplayObject> {
      auto p = rt::make<rt::Clip>(name);
      p->stop();
      p->look = rt::Look::rect(box(50, 56), color::white);
      p->addChild(makeText("", {-25, -26, 50, 30}, {22, color::red, true}))->name = "cDateTxt";
      p->addChild(makeText("", {-25, 4, 50, 20}, {13}))->name = "cDayTxt";
      return p;
    };
  };
  place("cPage2", page("cPage2"), 1, FALLEN);
  // The front page is placed second, over cPage2, and drops 60 down while it flattens, turns and
  // fades, uncovering the page behind.
  place("cPage1", page("cPage1"), 1, FALLEN).at(1, {}).at(FALLEN, {10, 60, 1, 0.1, 20, 0});
  restAt(1, [this] {
    // The front page shows the calendar's day, also when it comes back from "blank".
    if (auto t = childAs<rt::TextField>("cPage1.cDateTxt")) t->text = FloorState::statics.hintDate;
    if (auto t = childAs<rt::TextField>("cPage1.cDayTxt")) t->text = FloorState::statics.hintDay;
  });
  action(FALLEN, [this] {
    // Goes back to frame 1 first, which puts the front page upright again and rewrites its text,
    // and then tells the floor. Stopping there also keeps the run from reaching "blank".
    gotoAndStop(1);
    if (auto* f = floor(1)) f->setCalenderDate();
  });
  restAt(BLANK);
}
