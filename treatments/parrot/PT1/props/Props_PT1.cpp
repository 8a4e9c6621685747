/*
 * Builds the props the scene shows around the parrot, each a small timeline whose frame is its
 * state. The scene moves a prop to a frame; the frame's action then stops it, switches its pointer
 * handling or reports back through tellScene when the motion is over. Sounds are stopped the same
 * way, by way of the scene, since the props keep no sound controller of their own.
 */
#include "treatments/parrot/PT1/props/Props_PT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"
#include "treatments/parrot/PT1/Step_PT1.hpp"
#include "treatments/parrot/PT1/sound/SoundController_PT1.hpp"

namespace {
using namespace art;
using rt::Look;
using S = SoundController_PT1;

// The id is copied into the callback, so it does not depend on this call's arguments.
void silence(const rt::DisplayObject& o, int id) {
  tellScene(o, [id](Step_PT1& s) { s.stopSound(id); });
}
}  // namespace

namespace props_pt1 {

rt::Factory icon(const std::string& caption) { return made<ToolIcon>(caption, 1, 11.0); }

}  // namespace props_pt1

healingdropcopy_74::healingdropcopy_74() {
  frames(4);
  mouseChildren = false;
  const char* looks[] = {"eye drops: mix", "eye drops ready", "eye drops", "eye drops ✓"};
  const std::uint32_t fills[] = {0xE1F5FE, 0x81D4FA, 0xB3E5FC, 0xC8E6C9};
  // Frames count from 1 and the arrays from 0: frame 2 takes looks[1], "eye drops ready".
  for (int f = 1; f <= 4; ++f)
    place("look", captioned(Look::round(box(70, 60), fills[f - 1]), looks[f - 1], 10), f, f);
  // Pressing is switched on entering a frame, so moving the icon to 3 or 4 is enough to lock it
  // and going back to 1 or 2 opens it again.
  for (int f = 1; f <= 4; ++f)
    action(f, [this, f] {
      stop();
      mouseEnabled = f <= 2;
    });
}

hartratemonitor_124::hartratemonitor_124() {
  frames(3);
  label(3, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("screen", captioned(Look::round(box(150, 90), 0x263238), "", 10), 1, 3);
  place("title", text("heart rate", {-70, -42, 140, 16}, {11, color::white}), 1, 3);
  place("rateTemp", text("", {-40, -26, 80, 30}, {24, 0x69F0AE, true}), 1, 2);
  // The beat line is a clip with a timeline of its own, so it runs on while the monitor stands at
  // 1 or 2. Frame 3 leaves it out, which ends the beats and their calls to the scene.
  place<heartbeat_line_125>("beats", 1, 2).pos(0, 24);
  action(1, [this] { stop(); });
  action(2, [this] {
    stop();
    silence(*this, S::SOUND_MONITER);
  });
  action(3, [this] { stop(); });
}

heartbeat_line_125::heartbeat_line_125() {
  frames(LENGTH);
  place("blip", Look::round(box(14, 14), 0x69F0AE, "")).at(1, {-60, 0}).at(LENGTH, {60, 0});
  place("line", Look::rect({-65, -1, 130, 2}, 0x69F0AE));
  // The monitor sound loops, so it needs this stop. Sounded at 19, it lasts through 24 and round
  // to 5, ten frames of the 24.
  action(5, [this] { silence(*this, S::SOUND_MONITER); });
  action(19, [this] { tellScene(*this, [](Step_PT1& s) { s.monitorBeat(); }); });
}

ShockBar_PT1::ShockBar_PT1() {
  // Frame 1 is the empty bar, hence the extra one: with three shocks the bar stands at 11, 21 and
  // 31 after each.
  const int total = Step_PT1::SHOCKS * FRAMES_PER_SHOCK + 1;
  frames(total);
  mouseEnabled = false;
  mouseChildren = false;
  place("back", Look::round({-50, -10, 100, 20}, 0x455A64));
  // The bar is drawn about its middle, so x moves from -48 to 0 while the width grows; that keeps
  // the left edge near -48 and lets it fill to the right.
  place("charge", Look::round({-48, -8, 96, 16}, color::gold))
      .at(1, {-48, 0, 0.01, 1})
      .at(total, {0, 0, 1, 1});
  place("caption", text("shocks", {-50, 10, 100, 16}, {11}));
  stopAtEveryFrame(*this);
}

Mc_Tray_144::Mc_Tray_144() {
  frames(4);
  label(3, "goback");
  place("board", captioned(Look::round(box(130, 70), 0xCFD8DC), "", 10), 2, 3);
  place(
      "intray",
      [] {
        auto in = rt::make<rt::Clip>();
        in->place("scissor", props_pt1::icon("scissors"));
        in->stop();
        return std::shared_ptr<rt::DisplayObject>(in);
      },
      2, 3);
  action(1, [this] { stop(); });
  action(2, [this] {
    stop();
    // Looked up when frame 2 is reached, because the tray's content is placed on 2 and 3 only. The
    // glow is the scene's own `gf`.
    auto scissor = childAs<rt::Clip>("intray.scissor");
    tellScene(*this, [scissor](Step_PT1& s) {
      if (scissor) scissor->filters = {s.gf};
    });
  });
  action(4, [this] { stop(); });
}

Mc_pet_bandage4_147::Mc_pet_bandage4_147() : OverlayPanel(bandageColourPanel(OPEN)) {
  onClosed([this] { tellScene(*this, [](Step_PT1& s) { s.bandagePanel.closed(s); }); });
}

injectiontochneblood_133::injectiontochneblood_133() {
  frames(END + 1);
  label(END + 1, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("syringe", captioned(Look::round(box(70, 22), 0xE1F5FE), "syringe", 10), 1, END);
  place("blood", Look::round({-30, -6, 40, 12}, 0xC62828), 2, END)
      .at(2, {-10, 0, 0.1, 1})
      .at(END, {0, 0, 1, 1});
  stopAtEveryFrame(*this);
  // These empty actions take the place of the stops set on 2..7 just above, so that the syringe
  // plays through to 8. Frame 1 and "blank" keep theirs.
  for (int f = 2; f < END; ++f) action(f, [] {});
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) { s.afterInjection(); });
  });
}

eyedropper_PT1::eyedropper_PT1() {
  frames(END);
  mouseChildren = false;
  place("look", captioned(Look::round(box(40, 60), 0x81D4FA), "drop", 9));
  place("drip", Look::ellipse(box(10, 14), 0x4FC3F7), 2, END).at(2, {0, 32}).at(END, {0, 60});
  action(1, [this] { stop(); });
  action(END, [this] {
    // Rewound before the scene is told, so the dropper is ready for the next eye and a move made
    // in afterEyeDrop is not undone.
    gotoAndStop(1);
    tellScene(*this, [](Step_PT1& s) { s.afterEyeDrop(); });
  });
}

SwipeHand::SwipeHand() {
  frames(2);
  // Here "blank" is the first frame, whereas on the monitor and the syringe it is the last: go by
  // the label, not the number.
  label(1, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(Look::round(box(90, 22), color::white), "slide over ↑", 9), 2, 2);
  stopAtEveryFrame(*this);
}
