/*
 * Builds the props as clips that rest on a frame until the scene moves them, and that report to
 * Step_DT2 when a movement ends: a germ landed, the tray gone, a drop fallen. Names tie them
 * together: a germ's instance name is also the label of its picture, and a toy's item is its label
 * in the slot. The tray holds the germs on one inner frame and the toy slot on the other.
 */
#include "treatments/dog/DT2/props/Props_DT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/FrameworkArt.hpp"

namespace {
using namespace art;
using rt::Look;
constexpr std::uint32_t germGreen = 0x558B2F;

void still(rt::Clip& c) {
  c.mouseEnabled = false;
  c.mouseChildren = false;
}
}  // namespace

namespace props_dt2 {

// The order sets the frames of ToySlot_DT2, from FD_headphone on 2 to FD_musictoy on 13. The item
// is a key shared with the dog's pose labels and the cue words, so it is changed in all of them or
// in none.
const std::vector<Toy> toys = {
    {"FD_headphone", "headphones", 0x90CAF9},
    {"FD_taperecorder", "tape player", 0xB0BEC5},
    {"FD_rattle", "rattle", 0xFFCC80},
    {"FD_toy", "flying doll", 0xF48FB1},
    {"FD_guitar", "guitar", 0xBCAAA4},
    {"FD_piano", "piano", 0xEEEEEE},
    {"FD_drum", "drum", 0xEF9A9A},
    {"FD_trumpet", "saxophone", 0xFFE082},
    {"FD_xylophone", "xylophone", 0xA5D6A7},
    {"FD_basari", "flute", 0xCE93D8},
    {"FD_violne", "violin", 0xD7CCC8},
    {"FD_musictoy", "pan flute", 0x80DEEA},
};

rt::Factory icon(const std::string& caption) { return made<ToolIcon>(caption, 1, 11.0); }

}  // namespace props_dt2

EarDropIcon_DT2::EarDropIcon_DT2() {
  frames(3);
  mouseChildren = false;
  const char* looks[] = {"ear drops: mix them", "ear drops ready", "ear drops at the ear"};
  const std::uint32_t fills[] = {0xE1F5FE, 0x81D4FA, 0xECEFF1};
  for (int f = 1; f <= 3; ++f)
    place("look", fittedCaption(Look::round(box(70, 60), fills[f - 1]), looks[f - 1], 11), f, f);
  stopAtEveryFrame(*this);
}

GermPicture_DT2::GermPicture_DT2() {
  frames(6);
  label(1, "blank");
  still(*this);
  // Frame 1 is the blank, so germ g lies on frame g + 1 and germ5 on frame 6, the last.
  for (int g = 1; g <= 5; ++g) {
    label(g + 1, "germ" + std::to_string(g));
    place("look", captioned(Look::round(box(30, 22), germGreen), "germ", 7, color::white), g + 1,
          g + 1);
  }
  stopAtEveryFrame(*this);
}

Mc_tweezersbugcopy_247::Mc_tweezersbugcopy_247() {
  place("look", captioned(Look::round(box(30, 80), 0xCFD8DC), "tweezers", 8));
  place<GermPicture_DT2>("ingerm").pos(0, -44);
  place("dghit", hitArea(16, 16));
  action(1, [this] {
    stop();
    mouseChildren = false;
  });
}

// Nothing shows until it is played from 2, since the germ's picture is placed from that frame on.
bugdrop_131::bugdrop_131() {
  frames(LANDED);
  still(*this);
  place<GermPicture_DT2>("ingerm", 2, LANDED).at(2, {0, -40}).at(LANDED, {0, 0});
  action(1, [this] { stop(); });
  action(2, [this] {
    // The clip's own name picks the picture: the one placed as "germ3" shows the label "germ3".
    // This waits for frame 2, where the picture first exists; under a name without such a label it
    // stays blank.
    if (auto in = childAs<rt::Clip>("ingerm"); in && in->hasLabel(name)) in->gotoAndStop(name);
  });
  action(LANDED, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.germFellInTray(); });
  });
}

ToySlot_DT2::ToySlot_DT2() {
  using props_dt2::toys;
  // One frame for the empty slot and one for each toy, 13 with twelve toys; the toy at index 0
  // takes frame 2.
  frames(1 + int(toys.size()));
  mouseChildren = false;
  place("look", fittedCaption(Look::round(box(120, 60), color::white), "tap to choose a toy", 12),
        1, 1);
  for (std::size_t i = 0; i < toys.size(); ++i) {
    const int f = int(i) + 2;
    label(f, toys[i].item);
    place("look",
          fittedCaption(Look::round(box(120, 60), toys[i].fill),
                        std::string(toys[i].caption) + ": give it to the dog", 10),
          f, f);
  }
  stopAtEveryFrame(*this);
}

// The five germs stand 24 apart, from x -48 to 48, and exist on frame 1 only. Their names must be
// labels of GermPicture_DT2, because bugdrop_131 looks its picture up by them.
TrayInside_DT2::TrayInside_DT2() {
  frames(2);
  place("area", hitArea(130, 50));  // where a carried germ is let go
  for (int g = 1; g <= 5; ++g)
    place("germ" + std::to_string(g), made<bugdrop_131>(), 1, 1).pos(-48 + 24.0 * (g - 1), 0);
  place<ToySlot_DT2>("headphone", 2, 2);
  stopAtEveryFrame(*this);
}

// Rests at 1 and 2; played from "goback" it runs to GONE without a stop. The tray and its inside
// both move down by 120 (0 to 120 and 8 to 128), so the contents keep their place in it. The last
// frame holds neither, so trayLeft comes when the tray is out of sight.
Mc_Tray_128::Mc_Tray_128() {
  frames(GONE);
  label(2, "end");
  label(3, "goback");
  place("look", captioned(Look::round(box(150, 74), 0xB0BEC5), "tray", 10), 2, GONE - 1)
      .at(2, {0, 0})
      .at(GONE - 1, {0, 120});
  place<TrayInside_DT2>("intray", 2, GONE - 1).at(2, {0, 8}).at(GONE - 1, {0, 128});
  action(1, [this] { stop(); });
  action(2, [this] { stop(); });
  action(GONE, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.trayLeft(); });
  });
}

// Has no stop on frame 1, so it falls as soon as it is placed.
droo_255::droo_255() {
  frames(LANDED);
  still(*this);
  place("drop", Look::ellipse(box(12, 16), 0x29B6F6)).at(1, {0, 30}).at(LANDED, {0, 80});
  action(LANDED, [this] {
    stop();
    tellScene(*this, [](Step_DT2& s) { s.afterDrop(); });
  });
}

// The drop is placed on frame 2 only, so going there starts a fall, and afterDrop follows when it
// lands. Moving off frame 2 sooner would take the drop away before it has reported.
eardropper_DT2::eardropper_DT2() {
  frames(3);
  label(3, "blank");
  mouseChildren = false;  // a pass over any part of it names the dropper
  place("look", fittedCaption(Look::round(box(46, 70), 0x81D4FA), "dropper: swipe over", 9), 1, 2);
  place<droo_255>("drop", 2, 2);
  stopAtEveryFrame(*this);
}

SwipeArrow_DT2::SwipeArrow_DT2() {
  frames(10);
  label(1, "blank");
  still(*this);
  place("arrow", captioned(Look::round(box(110, 22), color::gold), "swipe ← →", 10), 2, 10)
      .at(2, {-14, 0})
      .at(10, {14, 0});
  action(1, [this] { stop(); });
  // Loops to 2, not to 1, which is blank and would stop it.
  action(10, [this] { gotoAndPlay(2); });
}
