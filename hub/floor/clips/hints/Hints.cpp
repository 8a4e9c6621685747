/*
 * Builds the bubble over a seat and Tolly's wish bubble as frame timelines laid out in the
 * constructors. Both bubbles grow from frame 2 and stop themselves, while the pictures inside are
 * chosen by frame label. Entering certain wish frames runs an action that climbs two parents to
 * the floor and copies the state of the real prop, or the calendar's day, into the picture. Where
 * no floor is found, the pictures keep their plain look and the date stays empty.
 */
#include "hub/floor/clips/hints/Hints.hpp"

#include "hub/GamePlay.hpp"
#include "hub/floor/clips/props/FloorProps.hpp"
#include "shell/PetResults.hpp"
#include "shell/art/Placeholder.hpp"

Mc_hint_1_755::Mc_hint_1_755() {
  using namespace art;
  mouseEnabled = false;
  mouseChildren = false;
  frames(BLANK);
  label(BLANK, "blank");
  // The balloon behind, the pet's picture on it. At rest the bubble is unseen, but keeps its
  // pet for the next time it shows.
  place("bubble", shape(rt::Look::ellipse(box(64, 52), color::white)), 2, LAST)
      .at(2, {0, 0, 0.4, 0.4})
      .at(6, {})
      .at(LAST, {});
  // The pet's span starts at frame 1, one before the bubble's, with a last value of 0 that hides
  // it. The child therefore already exists at rest and can be moved to a pet's frame before the
  // bubble is played.
  place<SeatHintPet>("hint", 1, LAST)
      .at(1, {0, 0, 1, 1, 0, 0})
      .at(2, {0, 0, 0.4, 0.4})
      .at(6, {})
      .at(LAST, {});
  action(1, [this] { stop(); });
  // Returning to frame 1 ends the showing after one pass; without it the timeline would run on
  // into "blank".
  action(LAST, [this] { gotoAndStop(1); });
  action(BLANK, [this] { stop(); });
}

// Frame 1 stays empty and the pets follow in the order of PET_KEYS, so the first key gets frame 2.
// The label is "patient" plus the key, which lets a caller pick a pet by name without knowing its
// frame. No frame has an action, so the stop() at the end of the constructor is what holds the
// clip on frame 1.
SeatHintPet::SeatHintPet() {
  using namespace art;
  mouseEnabled = false;
  frames(1 + int(hub::PET_KEYS.size()));
  int frame = 2;
  for (std::string_view pet : hub::PET_KEYS) {
    label(frame, "patient" + std::string(pet));
    place("pet",
          shape(captioned(rt::Look::ellipse(box(46, 40), color::cream), std::string(petName(pet)),
                          11)),
          frame, frame);
    ++frame;
  }
  stop();
}

hintbubbletakito_861::hintbubbletakito_861() {
  using namespace art;
  frames(END);
  label(END, "end");
  place("bubble", shape(rt::Look::ellipse(box(130, 100), color::white)), 2, END)
      .at(2, {0, 0, 0.5, 0.5})
      .at(END, {});
  // The wish picture is placed from frame 2 on, so a closed bubble has no tollyhint1 child to
  // address.
  place<Mc_hintbubbletly1_862>("tollyhint1", 2, END);
  action(1, [this] { stop(); });
  action(END, [this] {
    stop();
    // SetHand() waits for the bubble to be fully open. The bubble is a direct child of the floor,
    // hence one level up; elsewhere floor() gives null and the bubble just stays open.
    if (auto* f = floor(1)) f->SetHand();
  });
}

// The "updated" label is what mirror() jumps to, so a picture that follows a floor prop needs this
// label spelled the same way as on the prop.
WishProp::WishProp(const char* caption, std::uint32_t fill) {
  using namespace art;
  frames(2);
  label(2, "updated");
  place("look", shape(captioned(rt::Look::round(box(60, 44), fill), caption, 12)), 1, 1);
  place("look",
        shape(captioned(rt::Look::round(box(60, 44), fill), std::string("new ") + caption, 12)), 2,
        2);
  action(1, [this] { stop(); });
  action(2, [this] { stop(); });
}

namespace {
// Copies the arguments into the factory, because the prop may be built long after this call has
// returned. The caption is kept as a pointer, so it must outlive the factory, as the string
// literals passed here do.
template <class... A>
rt::Factory wishProp(A... args) {
  return [args...] { return std::shared_ptr<rt::DisplayObject>(rt::make<WishProp>(args...)); };
}
rt::Factory wishPicture(const std::string& caption) {
  using namespace art;
  return shape(captioned(rt::Look::round(box(80, 44), color::cream), caption, 12));
}
}  // namespace

Mc_hintbubbletly1_862::Mc_hintbubbletly1_862() {
  using namespace art;
  frames(1 + int(WISHES.size()));
  int frame = 2;
  // Labels come first because at() below looks frames up by label. Frames follow the order of
  // WISHES from 2: "h_phone" is 2, "h_pets" 7, "h_seat" 8 and "h_fight" 16.
  for (const char* wish : WISHES) label(frame++, wish);
  auto at = [this](const char* wish) { return frameOf(wish); };

  place("hintphone", wishProp("phone", 0xEF9A9A), at("h_phone"), at("h_phone"));
  place("wish", wishPicture("dress me up"), at("h_dressup"), at("h_dressup"));
  place("plate", shape(rt::Look::ellipse(box(70, 20), color::white)), at("h_burger"),
        at("h_burger"))
      .pos(0, 16);
  place(
      "hintburger",
      [] {
        // The burger sits inside a wrapper clip so that the path "hintburger.inburger" has the
        // same shape as the floor's "burger.inburger". The child's name is part of that path and
        // must stay in step with the mirror() call below.
        auto b = rt::make<rt::Clip>("hintburger");
        b->stop();
        b->addChild(rt::make<InBurger>())->name = "inburger";
        return std::shared_ptr<rt::DisplayObject>(b);
      },
      at("h_burger"), at("h_burger"));
  place("wish", wishPicture("coffee"), at("h_coffee"), at("h_coffee"));
  place("wish", wishPicture("juice"), at("h_juice"), at("h_juice"));
  // One chair picture spans both wishes, which works because "h_pets" and "h_seat" are neighbours
  // in WISHES. A label put between them would show the chair too.
  place("hintchair", wishProp("by the pets", 0xB39DDB), at("h_pets"), at("h_seat"));
  place("wish", wishPicture("letters"), at("h_letterpad"), at("h_letterpad"));
  place("hntsalinebottle", wishProp("saline", 0xFFCC80), at("h_salinebottle"),
        at("h_salinebottle"));
  place("wish", wishPicture("toy plane"), at("h_plane"), at("h_plane"));
  place("wish", wishPicture("mobile"), at("h_mobile"), at("h_mobile"));
  place("hinthorse", wishProp("horse", 0xFFCC80), at("h_horse"), at("h_horse"));
  // The calendar's page: its word on the top strip, the date and the weekday beneath it.
  place("page", shape(rt::Look::round({-40, -34, 80, 68}, color::white)), at("h_calender"),
        at("h_calender"));
  place("wish",
        shape(captioned(rt::Look::round({-40, -34, 80, 20}, color::red), "calendar", 12,
                        color::white)),
        at("h_calender"), at("h_calender"));
  place("hDateTxt", text("", {-30, -13, 60, 26}, {20, color::red, true}), at("h_calender"),
        at("h_calender"));
  place("hDayTxt", text("", {-30, 12, 60, 18}, {13}), at("h_calender"), at("h_calender"));
  place("wish", wishPicture("go to the pets!"), at("h_fightpet"), at("h_fightpet"));
  place("wish", wishPicture("stop the fight!"), at("h_fight"), at("h_fight"));

  action(1, [this] { stop(); });
  // Holds a wish on screen until another label is asked for; otherwise the clip would run through
  // the wishes one after another.
  for (int f = 2; f <= totalFrames(); ++f) action(f, [this] { stop(); });
  action(at("h_phone"), [this] {
    stop();
    mirror("hintphone", "phone");
  });
  action(at("h_burger"), [this] {
    stop();
    mirror("hintburger.inburger", "burger.inburger");
  });
  action(at("h_pets"), [this] {
    stop();
    mirror("hintchair", "chair1");
  });
  action(at("h_seat"), [this] {
    stop();
    mirror("hintchair", "chair1");
  });
  action(at("h_salinebottle"), [this] {
    stop();
    mirror("hntsalinebottle", "salinebottle");
  });
  action(at("h_horse"), [this] {
    stop();
    mirror("hinthorse", "horse");
  });
  action(at("h_calender"), [this] {
    stop();
    // The fields are filled on entering the frame, not when built, so the wish shows the day held
    // in FloorState::statics at that moment.
    if (!floor(2)) return;
    if (auto t = childAs<rt::TextField>("hDateTxt")) t->text = FloorState::statics.hintDate;
    if (auto t = childAs<rt::TextField>("hDayTxt")) t->text = FloorState::statics.hintDay;
  });
}

// Pulls the look once, when the wish frame is entered; a prop upgraded while the wish is showing
// does not change the picture. A missing floor, prop or picture leaves the plain frame. Both names
// may be dotted paths: the first is searched from this clip, the second from the floor.
void Mc_hintbubbletly1_862::mirror(const char* picture, const char* floorProp) {
  auto* f = floor(2);
  if (!f) return;
  auto prop = f->lookups().clip(floorProp);
  auto mine = childAs<rt::Clip>(picture);
  if (prop && mine && prop->currentLabel() == "updated") mine->gotoAndStop("updated");
}

void registerHintSymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Mc_hint_1_755, hintbubbletakito_861, Mc_hintbubbletly1_862);
}
