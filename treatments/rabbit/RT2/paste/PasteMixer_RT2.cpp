/*
 * Builds the mixer's panel, fruits, jar, paste and tube as timelines whose frames carry the game
 * forward. The scene sends a clip to a frame, the clip plays on, and its last frame stops it and
 * reports to Step_RT2 through tellScene, which prepares the next step. That is how the panel's
 * opening, the second fruit's fall, the mixing and the filling of the tube follow one another.
 * Step_RT2 reaches the parts by name and frame, so a renamed child or a moved frame must be
 * changed there too.
 */
#include "treatments/rabbit/RT2/paste/PasteMixer_RT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT2/Step_RT2.hpp"

namespace {
using namespace art;
using rt::Look;

constexpr std::uint32_t paste = 0x80DEEA;
constexpr std::uint32_t glass = 0xE3F2FD;

// A holder of one fruit look: `infruit` with the look named `look` inside.
rt::Factory holder(const std::string& look, rt::Factory inner = {}) {
  // Captures by value, as the factory runs after holder has returned. With no inner factory,
  // infruit is a still clip holding the named look, so holder("f1") placed as fruit1 gives the
  // path fruit1.infruit.f1 that dropFruits uses. With one, the inner clip becomes infruit and must
  // itself contain the look.
  return [look, inner] {
    auto h = rt::make<rt::Clip>();
    if (inner) {
      h->place("infruit", inner);
    } else {
      h->place("infruit", [look] {
        auto in = rt::make<rt::Clip>();
        in->place<FruitLook_RT2>(look);
        in->stop();
        return std::shared_ptr<rt::DisplayObject>(in);
      });
    }
    h->stop();
    return std::shared_ptr<rt::DisplayObject>(h);
  };
}
}  // namespace

Mc_rabbitpaste_135::Mc_rabbitpaste_135() {
  frames(CLOSED_END);
  label(OPEN, "end");
  label(5, "goback");
  label(CLOSED_END, "miniGameEnd");
  place("shade", panelShade(), 2, 5);
  place("frame", Look::round({150, 60, 500, 360}, color::panel), 2, 5)
      .at(2, {100, 60, 0.5, 0.5})
      .at(OPEN, {0, 0})
      .at(5, {100, 60, 0.5, 0.5});
  // The contents exist only from OPEN to the first closing frame, so each opening starts with an
  // empty jar and a full shelf.
  place<PasteGame_RT2>("inMini", OPEN, 5);
  place("btn_miniGameClose", button(Look::round(box(44, 44), color::red, "X")), OPEN, 5)
      .pos(630, 90);
  action(1, [this] { stop(); });
  // The timeline stops before the scene is told, so a move made by the scene in answer is not
  // cancelled by the stop.
  action(OPEN, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) { s.mixerOpened(); });
  });
  action(CLOSED_END, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) { s.mixerGame.closed(s); });
  });
}

PasteGame_RT2::PasteGame_RT2() {
  place("say", text("Put two fruits in the mixer", {-200, -14, 400, 28}, {18, color::ink, true}))
      .pos(400, 84);
  place("shelf", Look::round({190, 112, 420, 60}, 0xD7CCC8));
  double x = 225;
  // Centres run from 225 in steps of 70, so the sixth fruit stands at 575. With a width of 60 it
  // ends at 605, inside the shelf's right edge at 610.
  for (const FruitRow_RT2& f : kFruits_RT2) {
    if (std::string(f.name) == "grapes")
      place<grapesp_188>(f.name).pos(x, 142);
    else
      place(f.name, made<Fruit_RT2>(std::string(f.name), f.colour)).pos(x, 142);
    x += 70;
  }
  place<MixerJar_RT2>("mixer").pos(330, 280);
  place<Mc_toothpaste_tube_162>("tube").pos(545, 290);
  stop();
}

Fruit_RT2::Fruit_RT2(const std::string& name, std::uint32_t colour) {
  mouseChildren = false;
  place("look", captioned(Look::ellipse(box(60, 48), colour), name, 10, color::white));
  stop();
}

grapesp_188::grapesp_188() : Fruit_RT2("grapes", 0x8E24AA) {}

// Gives each fruit one frame, labelled with its name, from "apple" on 1 to "orange" on 6. The
// scene goes by label, so reordering kFruits_RT2 moves the frames without breaking it.
FruitLook_RT2::FruitLook_RT2() {
  const int total = int(std::size(kFruits_RT2));
  frames(total);
  mouseEnabled = false;
  mouseChildren = false;
  for (int i = 0; i < total; ++i) {
    label(i + 1, kFruits_RT2[i].name);
    place("look",
          captioned(Look::ellipse(box(46, 38), kFruits_RT2[i].colour), kFruits_RT2[i].name, 9,
                    color::white),
          i + 1, i + 1);
  }
  stopAtEveryFrame(*this);
}

// Frames 2 and 3 add the fruits one by one, and frame 4 replaces both with the spinning pair. The
// paste and the buttons have no frame range, so the scene can reach them whatever the jar shows.
MixerJar_RT2::MixerJar_RT2() {
  frames(4);
  label(4, "mix");
  place("jar", captioned(Look::round({-75, -90, 150, 160}, glass), "mixer", 14));
  place("fruit1", holder("f1"), 2, 3).pos(-30, 20);
  place("fruit2", holder("f2", made<all_fruits_6_157>()), 3, 3).pos(30, 20);
  place(
      "fruit",
      [] {
        auto spin = rt::make<rt::Clip>();
        spin->frames(8);
        // The two fruits change sides over eight frames, the first going from (-30, 20) to (30,
        // 0). No frame stops this clip, so it turns until pourPaste stops it.
        spin->place("fruit1", holder("f1")).at(1, {-30, 20}).at(8, {30, 0});
        spin->place("fruit2", holder("f2")).at(1, {30, 20}).at(8, {-30, 0});
        return std::shared_ptr<rt::DisplayObject>(spin);
      },
      4, 4);
  place<PasteInJar_RT2>("toothpaste").pos(0, 30);
  place("mixer_BtnStart", made<MixerButton_RT2>(std::string("Start"))).pos(-55, 115);
  place("mixer_BtnPour", made<MixerButton_RT2>(std::string("Pour"))).pos(55, 115);
  stopAtEveryFrame(*this);
}

all_fruits_6_157::all_fruits_6_157() {
  frames(4);
  mouseEnabled = false;
  mouseChildren = false;
  place<FruitLook_RT2>("f2").at(1, {0, -60}).at(4, {0, 0});
  // The fruit falls from -60 to 0 without being told to play. Without the stop here it would loop
  // and call afterSecondFruit again.
  action(4, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) { s.afterSecondFruit(); });
  });
}

PasteInJar_RT2::PasteInJar_RT2() {
  frames(3);
  mouseEnabled = false;
  mouseChildren = false;
  // The swirl exists on frame 2 only, so startMixer's move to 2 creates it and sets it growing,
  // and pourPaste's move to 3 replaces it.
  place<tooth_paste_143>("paste", 2, 2);
  place("poured", captioned(Look::round(box(100, 20), paste), "paste poured", 9), 3, 3).pos(0, 40);
  stopAtEveryFrame(*this);
}

tooth_paste_143::tooth_paste_143() {
  frames(10);
  place("swirl", captioned(Look::ellipse(box(110, 70), paste), "paste", 12))
      .at(1, {0, 0, 0.3, 0.3, 0})
      .at(10, {0, 0, 1, 1, 360});
  action(10, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) { s.afterMixing(); });
  });
}

MixerButton_RT2::MixerButton_RT2(const std::string& caption) {
  frames(2);
  mouseChildren = false;
  place("look", Look::round(box(96, 40), color::play, caption), 1, 1);
  place("look", Look::round(box(96, 40), 0xBDBDBD, caption), 2, 2);
  stopAtEveryFrame(*this);
}

Mc_toothpaste_tube_162::Mc_toothpaste_tube_162() {
  frames(DONE);
  mouseEnabled = false;
  mouseChildren = false;
  place("tube", captioned(Look::round({-35, -75, 70, 150}, color::white), "tube", 13));
  // The paste rises from the bottom of the tube: the 70-high block starts at y 70 squeezed to 3.5
  // and ends at y 0 in full height, so its lower edge stays near 70.
  place("paste", Look::rect({-30, 0, 60, 70}, paste), 2, DONE)
      .at(2, {0, 70, 1, 0.05})
      .at(DONE, {0, 0, 1, 1});
  action(1, [this] { stop(); });
  action(DONE, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) { s.afterTube(); });
  });
}
