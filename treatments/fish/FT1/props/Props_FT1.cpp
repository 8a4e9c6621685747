/*
 * Draws the props as small clips that are switched by frame or label and report to the scene as
 * they play. The dropper's squeeze brings a drop, which first makes the fish drink and then tells
 * the scene it has landed; the rate screen's trace line asks the scene for a beep on each pass.
 * The toys' labels come from one shared table, so each toy clip can be set by an item's name.
 */
#include "treatments/fish/FT1/props/Props_FT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/fish/FT1/Step_FT1.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
using namespace art;
using rt::Look;
using S = SoundController_FT1;
}  // namespace

namespace props_ft1 {

rt::Factory icon(const std::string& caption) { return made<ToolIcon>(caption, 1, 11.0); }

}  // namespace props_ft1

Toy_FT1::Toy_FT1(double size, bool pressable) {
  const auto& toys = props_ft1::toys;
  frames(1 + int(toys.size()));
  mouseChildren = false;
  mouseEnabled = pressable;
  place("look", fittedCaption(Look::round(box(size * 1.6, size), 0xE0E0E0), "ball: pick a toy", 10),
        1, 1);
  for (std::size_t i = 0; i < toys.size(); ++i) {
    // Frame 1 is the empty choice, so the first toy is on frame 2 and the twelfth on 13. The label
    // is the item's own name, which is what ballani_41 looks for.
    const int f = 2 + int(i);
    label(f, std::string(toys[i].name));
    place("look",
          fittedCaption(Look::ellipse(box(size, size), toys[i].fill), std::string(toys[i].caption),
                        11),
          f, f);
  }
  stopAtEveryFrame(*this);
}

MedicineDropper_FT1::MedicineDropper_FT1() {
  frames(3);
  label(3, "blank");
  mouseChildren = false;  // a pass over it names the dropper itself
  place("look", fittedCaption(Look::round(box(64, 90), 0xB3E5FC), "medicine dropper", 11), 1, 2);
  place("bulb", Look::ellipse(box(40, 26), 0xE53935), 1, 2)
      .at(1, {0, -50})
      .at(2, {0, -50, 0.8, 0.6});
  // The drop is there on frame 2 only, so a squeeze brings it and "blank" takes it away.
  place<droo_67>("droo_67", 2, 2).pos(0, 50);
  action(1, [this] { stop(); });
  action(2, [this] { stop(); });
  action(3, [this] { stop(); });
}

droo_67::droo_67() {
  frames(END);
  mouseEnabled = false;
  place("drop", Look::ellipse(box(14, 18), 0x29B6F6)).at(1, {0, 0}).at(END, {0, 80});
  action(DRINKS, [this] { tellScene(*this, [](Step_FT1& s) { s.patientTo("drink"); }); });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_FT1& s) { s.afterDrop(); });
  });
}

SwipeArrow_FT1::SwipeArrow_FT1() {
  frames(13);
  label(13, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("hint", captioned(Look::round(box(150, 26), color::white), "swipe over the dropper", 11), 2,
        12)
      .pos(0, -14);
  place("arrow", captioned(Look::round(box(40, 20), color::gold), "→", 14), 2, 12)
      .at(2, {-50, 10})
      .at(12, {50, 10});
  action(1, [this] { stop(); });
  // Jumping back to 2 skips frame 1, which would stop the arrow, and keeps it from running into
  // 13, so "blank" shows only on request.
  action(12, [this] { gotoAndPlay(2); });
  action(13, [this] { stop(); });
}

RateMachine_FT1::RateMachine_FT1() {
  frames(2);
  label(2, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("screen", Look::round(box(140, 60), 0x263238), 1, 1);
  place("title", text("heart rate", {-66, -28, 132, 14}, {10, color::white}), 1, 1);
  place("rateTemp", text("", {-40, -16, 80, 24}, {20, 0x69F0AE, true}), 1, 1);
  place<heartbeat_line_123>("line", 1, 1).pos(0, 18);
  action(1, [this] { stop(); });
  action(2, [this] { stop(); });
}

heartbeat_line_123::heartbeat_line_123() {
  frames(LENGTH);
  place("blip", Look::round(box(10, 10), 0x69F0AE)).at(1, {-55, 0}).at(LENGTH, {55, 0});
  place("line", Look::rect({-60, -1, 120, 2}, 0x69F0AE));
  action(5, [this] { tellScene(*this, [](Step_FT1& s) { s.monitorBeat(); }); });
  // The monitor sound loops by its table row, so each pass has to cut it: it can sound for 3 of
  // the 12 frames.
  action(8, [this] { tellScene(*this, [](Step_FT1& s) { s.stopSound(S::SOUND_MONITER); }); });
}

ShockBar_FT1::ShockBar_FT1() {
  const int total = Step_FT1::SHOCKS * Step_FT1::SHOCK_BAR_STEP + 1;
  frames(total);
  mouseEnabled = false;
  mouseChildren = false;
  place("back", Look::round({-60, -10, 120, 20}, 0x455A64));
  // The box starts at its own zero, put at -58, so scaling x fills the bar from the left. Of 31
  // frames, frame 11 is a third of the way, about 39 of 116.
  place("charge", Look::round({0, -8, 116, 16}, color::gold))
      .at(1, {-58, 0, 0.01, 1})
      .at(total, {-58, 0, 1, 1});
  place("caption", text("shocks given", {-60, 10, 120, 16}, {11}));
  stopAtEveryFrame(*this);
}
