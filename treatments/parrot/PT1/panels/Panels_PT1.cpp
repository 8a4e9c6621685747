/*
 * Builds the two close-ups, the drop panel and the blood bag's zoom, as clips whose frames are
 * states and whose frame actions drive the steps. The clips report to Step_PT1 through tellScene
 * when an animation reaches a certain frame, and the scene answers by sending them to another
 * frame or label. Progress such as a finished test is kept in the scene. Names and labels given
 * here are the paths the scene looks up, so both sides have to change together.
 */
#include "treatments/parrot/PT1/panels/Panels_PT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/parrot/PT1/Step_PT1.hpp"
#include "treatments/parrot/PT1/sound/SoundController_PT1.hpp"

namespace {
using namespace art;
using rt::Look;
using S = SoundController_PT1;

constexpr std::uint32_t bloodRed = 0xC62828;
constexpr std::uint32_t reagent = 0xFDD835;

// The inside of the drop panel: "bloodtest" at 1, "eyedrop" at 2.
rt::Factory dropPanelInside() {
  return [] {
    auto in = rt::make<rt::Clip>();
    // The labels must match the dropMode strings, since dropPanelArrived goes to the frame by that
    // name. Each mode's pieces stand on its own frame only, so the title is placed twice.
    in->frames(2);
    in->label(1, "bloodtest");
    in->label(2, "eyedrop");
    in->place("title",
              text("Blood test: drop blood and test drops on the glass", {170, 84, 420, 30}, {14}),
              1, 1);
    in->place("blooddrop", made<BlueDropper_PT1>(std::string("blood"), bloodRed), 1, 1)
        .pos(240, 200);
    in->place("yellowdrop", made<BlueDropper_PT1>(std::string("test drops"), reagent), 1, 1)
        .pos(240, 320);
    // The slide's name above it: the drops and the spot lie in its middle, the hand under it.
    in->place("slide", Look::round(box(200, 70), 0xE0F7FA), 1, 1).pos(470, 250);
    in->place("slidecaption", text("glass slide", {420, 197, 100, 16}, {10}), 1, 1);
    in->place<bloodmix_200>("bloodspot", 1, 1).pos(470, 250);
    in->place("blooddrop1", made<FallingDrop_PT1>(std::string("blooddrop"), bloodRed, 11), 1, 1)
        .pos(440, 250);
    in->place("yellowdrop1", made<FallingDrop_PT1>(std::string("yellowdrop"), reagent, 12), 1, 1)
        .pos(500, 250);
    in->place<hemoglobin_1_212>("bloodgroup", 1, 1).pos(470, 350);

    in->place("title",
              text("Eye drops: pour the tubes the glass asks for", {170, 84, 420, 30}, {14}), 2, 2);
    in->place<waterjarcopy_189>("glass", 2, 2).pos(400, 320);
    struct TubeRow {
      const char* name;
      const char* caption;
      std::uint32_t fill;
    };
    const TubeRow tubes[] = {
        {"greentube", "green", 0x66BB6A},     {"pinktube", "pink", 0xF06292},
        {"bluetube", "blue", 0x42A5F5},       {"orangebottle", "orange", 0xFFA726},
        {"purplebottle", "purple", 0xAB47BC}, {"purpleflask", "purple flask", 0x7E57C2},
        {"redflask", "red flask", 0xE53935},
    };
    // Seven tubes, 64 apart and centred on x 400: i - 3 puts the first at 208, the fourth at 400
    // and the last at 592.
    for (std::size_t i = 0; i < std::size(tubes); ++i)
      in->place(tubes[i].name, made<MixingTubeClip>(std::string(tubes[i].caption), tubes[i].fill),
                2, 2)
          .pos(400 + 64.0 * (double(i) - 3), 175);  // the row clear of the close button
    stopAtEveryFrame(*in);
    return std::shared_ptr<rt::DisplayObject>(in);
  };
}
}  // namespace

// Frame 1 is the closed state. Frame 2 holds the open panel and reports its arrival; "goback"
// plays from 3 to CLOSED_END, where the scene's dropPanel is told that it has closed.
Mc_Medicinecopy_184::Mc_Medicinecopy_184() {
  frames(CLOSED_END);
  label(2, "end");
  label(3, "goback");
  label(4, "goback1");
  label(CLOSED_END, "dropPanelEnd");
  place("shade", panelShade(), 2, 4);
  place("frame", captioned(Look::round({150, 70, 500, 350}, color::panel), "", 12), 2, 4);
  place("inpanel", dropPanelInside(), 2, 4);
  place("btn_dropPanel", button(Look::round(box(44, 44), color::red, "X")), 2, 4).pos(625, 95);
  action(1, [this] { stop(); });
  action(2, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) { s.dropPanelArrived(); });
  });
  action(CLOSED_END, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) { s.dropPanel.closed(s); });
  });
}

// Frame 1 is the full dropper, 2 the used one, 3 a blank. Only frame 1 takes the mouse, so
// afterTestDrop's jump to 2 also keeps a dropper from being used twice.
BlueDropper_PT1::BlueDropper_PT1(std::string caption, std::uint32_t fill) {
  frames(3);
  mouseChildren = false;
  place("look", captioned(Look::round(box(56, 80), fill), caption + " dropper", 9), 1, 1);
  place("look", captioned(Look::round(box(56, 80), 0xEEEEEE), "used", 9), 2, 2);
  place("look", Look::round(box(56, 80), 0xEEEEEE, ""), 3, 3);
  for (int f = 1; f <= 3; ++f)
    action(f, [this, f] {
      stop();
      mouseEnabled = f == 1;
    });
}

// The drop goes from 90 above its place to 10 above it, between frame 2 and the last but one: 10
// for the blood, 11 for the test drops. The last frame reports the landing.
FallingDrop_PT1::FallingDrop_PT1(std::string dropper, std::uint32_t fill, int length) {
  frames(length);
  mouseEnabled = false;
  mouseChildren = false;
  place("drop", Look::ellipse(box(14, 18), fill), 2, length - 1)
      .at(2, {0, -90})
      .at(length - 1, {0, -10});
  action(1, [this] { stop(); });
  action(length, [this, dropper, length] {
    stop();
    // Of the two drops only the test drops' clip is 12 long, so the blood drop's landing doesn't
    // stop the sound.
    if (length == 12) tellScene(*this, [](Step_PT1& s) { s.stopSound(S::SOUND_CREAM); });
    tellScene(*this, [dropper](Step_PT1& s) { s.afterTestDrop(dropper); });
  });
}

// The frames are waiting for drops, ready to tap, and mixed. Frame 1 hides red and yellow until
// afterTestDrop shows them; both span frames 1 and 2, so they stay in view beside "tap to mix".
// Only frame 2 takes the mouse.
bloodmix_200::bloodmix_200() {
  frames(3);
  mouseChildren = false;
  place("area", hitArea(100, 60), 1, 3);
  place("red", Look::ellipse(box(30, 22), bloodRed), 1, 2).pos(-18, 0);
  place("yellow", Look::ellipse(box(30, 22), reagent), 1, 2).pos(18, 0);
  place("tap", captioned(Look::round(box(90, 20), color::white), "tap to mix", 9), 2, 2).pos(0, 26);
  place<fghgh_203>("inblood", 2, 3);
  place("look", captioned(Look::ellipse(box(60, 30), 0xAD1457), "mixed", 9, color::white), 3, 3);
  action(1, [this] {
    stop();
    mouseEnabled = false;
    if (auto r = child("red")) r->visible = false;
    if (auto y = child("yellow")) y->visible = false;
  });
  action(2, [this] {
    stop();
    mouseEnabled = true;
  });
  action(3, [this] {
    stop();
    mouseEnabled = false;
  });
}

// The spoon makes one swing, from 15 left at -30 degrees to 15 right at 30, and frame 6 reports
// the end of the mixing.
fghgh_203::fghgh_203() {
  frames(6);
  mouseEnabled = false;
  place("spoon", Look::round(box(8, 40), 0x9E9E9E, ""), 2, 5)
      .at(2, {-15, 0, 1, 1, -30})
      .at(5, {15, 0, 1, 1, 30});
  action(1, [this] { stop(); });
  action(6, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) { s.afterMixed(); });
  });
}

hemoglobin_1_212::hemoglobin_1_212() {
  frames(20);
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(Look::round(box(220, 40), 0xC8E6C9), "Blood test: all fine!", 13), 2, 20)
      .at(2, {0, 0, 0.3, 0.3})
      .at(6, {0, 0, 1, 1});
  action(1, [this] { stop(); });
  // The test is recorded as done at frame 4, while the result is still growing, so closing the
  // panel between here and frame 20 still finishes the injection.
  action(4, [this] { tellScene(*this, [](Step_PT1& s) { s.afterBloodTest(); }); });
  action(20, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) {
      s.currentZoomObject = "bloodtest";
      if (auto panel = s.clip("dropPanel")) panel->gotoAndPlay("goback");
    });
  });
}

// Uses the same states as the drop panel's clip. Its arrival on frame 2 also hangs the blood line
// on the finger, through attachBloodbag.
Mc_blood_171::Mc_blood_171() {
  frames(CLOSED_END);
  label(2, "end");
  label(3, "goback");
  label(4, "goback1");
  label(CLOSED_END, "zoomEnd");
  place("shade", panelShade(), 2, 5);
  place("frame", captioned(Look::round({150, 70, 500, 350}, color::panel), "", 12), 2, 5);
  place("title", text("Lead the blood line over the marks 1 to 4", {170, 84, 420, 30}, {14}), 2, 5);
  place(
      "zoombloodbag",
      [] {
        auto z = rt::make<rt::Clip>();
        z->place<bag_1blood_182>("inbag");
        z->stop();
        z->mouseEnabled = false;
        z->mouseChildren = false;
        return std::shared_ptr<rt::DisplayObject>(z);
      },
      2, 5)
      .pos(230, 230);
  place("wing", captioned(Look::ellipse(box(90, 120), 0x43A047), "parrot's wing", 10, color::white),
        2, 5)
      .pos(600, 280);
  place<BloodLinePanel_PT1>("inpanel", 2, 5);
  action(1, [this] { stop(); });
  action(2, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) {
      s.stopSound(S::SOUND_MONITER);
      s.stopSound(S::SOUND_FASTBEAT);
      s.zoomPanel.opened(s);
      s.attachBloodbag();
    });
  });
  action(CLOSED_END, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) {
      s.stopSound(S::SOUND_SALINE);
      s.zoomPanel.closed(s);
    });
  });
}

BloodLinePanel_PT1::BloodLinePanel_PT1() {
  frames(END);
  label(5, "salineback");
  // One pose for each mark: a larger MARKS needs more entries here, or marks[i] would read past
  // the end.
  const rt::Pose marks[] = {{320, 300}, {400, 340}, {480, 300}, {545, 340}};
  for (int i = 0; i < Step_PT1::MARKS; ++i)
    place("arr" + std::to_string(i + 1), [i] {
      auto m = rt::make<rt::Clip>();
      m->frames(2);
      const std::string n = std::to_string(i + 1);
      m->place("look", captioned(Look::ellipse(box(44, 44), color::white), n, 14), 1, 1);
      m->place("look", captioned(Look::ellipse(box(44, 44), bloodRed), n, 14, color::white), 2, 2);
      stopAtEveryFrame(*m);
      m->mouseEnabled = false;
      m->mouseChildren = false;
      return std::shared_ptr<rt::DisplayObject>(m);
    }).pose(marks[i]);
  place("btnPanelClose", button(Look::round(box(44, 44), color::red, "X")), 1, END).pos(625, 95);
  action(1, [this] { stop(); });
  // Holds the panel while the bag empties. Without this stop it would run on to END and call
  // afterBagEmptied too early; bag_1blood_182 sends it on from "salineback".
  action(4, [this] { stop(); });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) { s.afterBagEmptied(); });
  });
}

bag_1blood_182::bag_1blood_182() {
  frames(END);
  mouseEnabled = false;
  place("bag", captioned(Look::round(box(90, 120), 0xFFCDD2), "blood bag", 11), 1, END);
  // The blood sinks to the bottom of the bag: it spans y 10 to 55 at first and, scaled by 0.05 and
  // moved 50 down, 50.5 to 52.75 at END.
  place("blood", Look::round({-40, 10, 80, 45}, bloodRed), 1, END)
      .at(1, {0, 0, 1, 1})
      .at(END, {0, 50, 1, 0.05});
  action(1, [this] { stop(); });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) {
      s.stopSound(S::SOUND_SALINE);
      if (auto panel = s.clip("zoomPanel.inpanel")) panel->gotoAndPlay("salineback");
    });
  });
}
