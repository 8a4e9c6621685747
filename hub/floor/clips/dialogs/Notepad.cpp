/*
 * Builds the next-day notepad and the small pictures on it: the weather, the patient boxes with
 * their marks, and the bonus hearts. The pad waits at frame 1, stops open at "end", and at the end
 * of its "goback" run reports to the popups before it returns to frame 1. The inner clips hold one
 * stopped frame per state and never choose a frame themselves, so the choice has to come from
 * outside, by label or by number.
 */
#include "hub/GamePlay.hpp"
#include "hub/floor/clips/dialogs/FloorDialogs.hpp"
#include "hub/popups/FloorPopups.hpp"
#include "shell/PetResults.hpp"
#include "shell/art/Placeholder.hpp"

Mc_pet_nextday_906::Mc_pet_nextday_906() {
  using namespace art;
  frames(LAST);
  label(END, "end");
  label(GOBACK, "goback");
  placePanel("padBack", captioned(rt::Look::round(box(460, 330), color::cream), "", 14), 2, END,
             LAST);
  place<NextDayInPanel>("inpanel", 2, LAST);
  place("btn_NextDay",
        button(captioned(rt::Look::round(box(140, 44), color::play), "Next day", 18, color::white)),
        2, LAST)
      .pos(-80, 130);
  place("btn_NextClose",
        button(captioned(rt::Look::ellipse(box(40, 40), color::red), "X", 18, color::white)), 2,
        LAST)
      .pos(215, -150);
  // Everything on the pad is placed from frame 2 on, so at this frame nothing shows and no button
  // can be tapped.
  action(1, [this] { stop(); });
  action(END, [this] {
    stop();
    if (auto* f = floor(1)) f->lookups().gotoStop("writingpad", 1);  // its badge goes
  });
  action(LAST, [this] {
    stop();
    // The popups hear of the close while the pad still stands on its last frame; the jump to frame
    // 1 follows.
    if (auto* f = floor(1)) f->popups().afterNextDayPanel();
    gotoAndStop(1);
  });
}

NextDayInPanel::NextDayInPanel() {
  using namespace art;
  place("title", text("Today at the clinic", {-150, -150, 300, 28}, {20, color::ink, true}));
  place<ClimateMark>("climateMc").pos(150, -100);
  place("dateText", text("", {-200, -120, 60, 40}, {30, color::red, true}));
  place("monthText", text("", {-140, -112, 70, 28}, {20}));
  // Five photos in a row centred on the pad, each 70 wide with its mark at the corner.
  for (int n = 1; n <= 5; ++n) place<PatientBox>("box" + std::to_string(n)).pos(80 * (n - 3), -10);
  place("bonusTitle", text("Bonus", {-210, 55, 80, 24}, {16}));
  place<BonusHeart>("bonusheart").pos(30, 68);
}

ClimateMark::ClimateMark() {
  using namespace art;
  frames(3);
  label(2, "snow");
  label(3, "rain");
  place("sky", shape(captioned(rt::Look::ellipse(box(60, 44), color::gold), "sunny", 13)), 1, 1);
  place("sky", shape(captioned(rt::Look::ellipse(box(60, 44), color::white), "snow", 13)), 2, 2);
  place("sky",
        shape(captioned(rt::Look::ellipse(box(60, 44), color::blue), "rain", 13, color::white)), 3,
        3);
  for (int f = 1; f <= 3; ++f) restAt(f);
}

PatientBox::PatientBox() {
  using namespace art;
  // Frame 1 stays empty and the pets take the frames after it in the order of PET_KEYS, so the
  // first key sits on frame 2. A longer list adds its frames by itself.
  frames(1 + int(hub::PET_KEYS.size()));
  place("frameBox", shape(rt::Look::rect(box(70, 70), color::white)));
  int frame = 2;
  for (std::string_view pet : hub::PET_KEYS) {
    // The label must equal the pet's instance name, "patient" plus its key, for the box to be
    // found by that name.
    const std::string name = "patient" + std::string(pet);
    label(frame, name);
    place("photo",
          shape(captioned(rt::Look::ellipse(box(56, 56), color::cream), std::string(petName(pet)),
                          13)),
          frame, frame);
    ++frame;
  }
  // Placed without a frame range, the mark stays on the box whichever photo shows, and its state
  // is set apart from the photo.
  place<CharLock>("charLock").pos(24, 26);
  for (int f = 1; f <= totalFrames(); ++f) restAt(f);
}

CharLock::CharLock() {
  using namespace art;
  frames(4);
  label(2, "free");
  label(3, "check");
  label(4, "gone");
  place("mark", shape(captioned(rt::Look::ellipse(box(26, 26), color::white), "?", 14)), 2, 2);
  place("mark",
        shape(captioned(rt::Look::ellipse(box(26, 26), color::play), "ok", 12, color::white)), 3,
        3);
  place("mark",
        shape(captioned(rt::Look::ellipse(box(26, 26), color::red), "gone", 10, color::white)), 4,
        4);
  for (int f = 1; f <= 4; ++f) restAt(f);
}

BonusHeart::BonusHeart() {
  using namespace art;
  // The highest bonus the pad can show; one more frame is needed for a bonus of none.
  constexpr int kMost = 5;
  frames(kMost + 1);
  for (int f = 1; f <= kMost + 1; ++f) {
    // Frame 4, for example, places hearts for h = 1, 2 and 3 at x 0, 36 and 72; on frame 1 the
    // loop places none.
    for (int h = 1; h < f; ++h)
      place("bonus", shape(captioned(rt::Look::ellipse(box(30, 28), color::pink), "+1", 12)), f, f)
          .pos(36.0 * (h - 1), 0);
    restAt(f);
  }
}
