/*
 * Builds the loose props and links the end of one movement to the next. Playing a slot drops its
 * item into the dish, the slot's last frame sends the tray to "goback", and the tray's last frame
 * calls afterTrayOut on the scene. That chain relies on the nesting of slot, `intray` and tray.
 * The tweezers and the bin halves only show states, while the colour panel reports to the scene
 * when it has closed.
 */
#include "treatments/turtle/TT2/props/Props_TT2.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/turtle/TT2/Step_TT2.hpp"
#include "treatments/turtle/TT2/patient/Layout_TT2.hpp"

namespace {
using namespace art;
using rt::Look;

constexpr std::uint32_t steel = 0xB0BEC5;
constexpr std::uint32_t thornGreen = 0x33691E;
constexpr std::uint32_t glassBlue = 0x80DEEA;

// The tip every tool works with: a small box at the finger.
rt::Look tip() { return hitArea(16, 16); }

rt::Factory held(bool glass) {
  if (glass) return made<HeldGlass_TT2>();
  return shape(captioned(Look::round(box(28, 20), thornGreen), "thorn", 8, color::white));
}
}  // namespace

HeldGlass_TT2::HeldGlass_TT2() {
  frames(5);
  // The five frames look alike; what tells them apart is the label, which matches the splinter
  // names in the layout table.
  for (int f = 1; f <= 5; ++f) {
    label(f, "gl" + std::to_string(f));
    place("look", captioned(Look::round(box(28, 20), glassBlue), "glass", 8), f, f);
  }
  mouseEnabled = false;
  mouseChildren = false;
  stopAtEveryFrame(*this);
}

LoadedTweezers_TT2::LoadedTweezers_TT2(bool glass, bool twin) {
  mouseEnabled = false;
  mouseChildren = false;
  place("look", fittedCaption(Look::round({-34, -64, 68, 40}, steel), "tweezers", 10));
  // The child's name depends on the load: a splinter is reached as `inglass`, a thorn as `item`.
  // The body ends at -64 + 40 = -24, so a load at -14 hangs just below it.
  place(glass ? "inglass" : "item", held(glass)).pos(0, -14);
  if (twin) place("dghit", tip());
  stop();
}

Mc_Tray_111::Mc_Tray_111() {
  frames(OUT);
  label(3, "end");
  label(4, "goback");
  mouseChildren = false;
  place("intray",
        [] {
          auto in = rt::make<rt::Clip>();
          in->frames(2);
          in->label(1, "needle");
          in->label(2, "glass");
          in->place("dish", captioned(Look::round(box(170, 64), color::white), "", 10));
          in->place("title", text("Drop it in the dish", {-80, -30, 160, 16}, {11}));
          for (int i = 0; i < 4; ++i)
            in->place("n" + std::to_string(i + 1), made<kateedrop_115>(), 1, 1)
                .pos(-60 + 40.0 * i, 10);
          // The five slots run from x -64 to 64 in steps of 32. Their names must equal the labels
          // of HeldGlass_TT2, which glassdrop_113 looks up.
          for (int i = 0; i < 5; ++i)
            in->place("gl" + std::to_string(i + 1), made<glassdrop_113>(), 2, 2)
                .pos(-64 + 32.0 * i, 10);
          stopAtEveryFrame(*in);
          return std::shared_ptr<rt::DisplayObject>(in);
        })
      .at(1, {0, 150})
      .at(3, {0, 0})
      .at(4, {0, 0})
      .at(OUT, {0, 150});
  action(1, [this] { stop(); });
  action(3, [this] { stop(); });
  // Once it leaves it takes no more presses.
  action(4, [this] { mouseEnabled = false; });
  action(OUT, [this] {
    stop();
    tellScene(*this, [](Step_TT2& s) { s.afterTrayOut(); });
  });
}

namespace {
// A slot's fall into the dish, then the tray slides back out.
void fallThenTrayOut(rt::Clip& slot) {
  slot.frames(4);
  slot.action(1, [&slot] { slot.stop(); });
  slot.action(4, [&slot] {
    slot.stop();
    // The slot's parent is `intray` and the tray is one level above; without either, the cast
    // gives null and the fall just ends.
    auto* in = slot.parent();
    if (auto* tray = dynamic_cast<rt::Clip*>(in ? in->parent() : nullptr))
      tray->gotoAndPlay("goback");
  });
}
}  // namespace

kateedrop_115::kateedrop_115() {
  fallThenTrayOut(*this);
  mouseEnabled = false;
  place("item", captioned(Look::round(box(28, 20), thornGreen), "thorn", 8, color::white), 2, 4)
      .at(2, {0, -30})
      .at(4, {0, 0});
}

glassdrop_113::glassdrop_113() {
  fallThenTrayOut(*this);
  mouseEnabled = false;
  place<HeldGlass_TT2>("inglass", 2, 4).at(2, {0, -30}).at(4, {0, 0});
  // `inglass` is on the timeline from frame 2, so the splinter is chosen there and not in the
  // constructor. Slot gl4 sends it to the frame labelled "gl4"; a name without a label leaves it
  // on the frame it has.
  action(2, [this] {
    if (auto in = childAs<rt::Clip>("inglass"); in && in->hasLabel(name)) in->gotoAndStop(name);
  });
}

Dustbin_TT2::Dustbin_TT2(bool front) {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  if (front) {
    place("look", captioned(Look::round(box(76, 50), 0x78909C), "bin", 12, color::white));
    place("lid", Look::round({-42, -34, 84, 10}, 0x546E7A), 1, 1);
    place("lid", Look::round({-42, -58, 84, 10}, 0x546E7A), 2, 2);
  } else {
    place("inside", Look::round({-34, -28, 68, 20}, 0x37474F), 2, 2);
  }
  stopAtEveryFrame(*this);
}

namespace {
// The colour panel stands above the shell and its shade leaves the bandages open, so that a
// press on another bandage there picks it for the colours instead.
PanelSpec colourPanelAboveTheShell() {
  PanelSpec spec = bandageColourPanel(4);
  spec.body = {170, 60, 460, 176};
  spec.inside = choiceGrid("Pick a colour for the bandage", BANDAGE_COLOURS,
                           {.title = {220, 70, 360, 24}, .first = {250, 130}, .rowStep = 64});
  // With the layout's numbers, top is 235 + 25 - 14 = 246, left 400 - 100 - 33 = 267 and right
  // 533. The gap with its margin of 6 is then {261, 240, 278, 40}, just below the panel, which
  // ends at 60 + 176 = 236. The shell's own offset is left out because it is (0, 0).
  const double top = layout_tt2::turtleY + layout_tt2::cuts[0].y - layout_tt2::bandageHeight / 2;
  const double left = layout_tt2::turtleX + layout_tt2::cuts[0].x - layout_tt2::bandageWidth / 2;
  const double right = layout_tt2::turtleX + layout_tt2::cuts[2].x + layout_tt2::bandageWidth / 2;
  spec.shadeGap = rt::Rect{left - 6, top - 6, right - left + 12, layout_tt2::bandageHeight + 12};
  return spec;
}
}  // namespace

Mc_pet_bandage2_90::Mc_pet_bandage2_90() : OverlayPanel(colourPanelAboveTheShell()) {
  onClosed([this] { tellScene(*this, [](Step_TT2& s) { s.bandagePanel.closed(s); }); });
}
