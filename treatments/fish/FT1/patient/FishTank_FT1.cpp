/*
 * Builds the tank from nested clips whose frames are their states. A holder such as the filter or
 * the poison remover stands still on each frame until it is sent to another, while the clip it
 * holds there keeps its own timeline. Those inner clips move things on: the lowered filter starts
 * the suction and puts its holder to work, and the cleared water and the full bottle call the
 * scene's next step.
 */
#include "treatments/fish/FT1/patient/FishTank_FT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/fish/FT1/Step_FT1.hpp"
#include "treatments/fish/FT1/patient/Layout_FT1.hpp"
#include "treatments/fish/FT1/patient/Mc_fishgold_12.hpp"
#include "treatments/fish/FT1/sound/SoundController_FT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/GoldfishFigure.hpp"

namespace {
using namespace art;
using namespace layout_ft1;
using rt::Look;
using S = SoundController_FT1;

// The water's size inside the tank's glass.
constexpr double waterW = tankW - 16, waterH = tankH - 34;
// With tankH at 290 the water is 256 high and runs from -121 to 135, so it ends 10 above the
// tank's bottom edge at 145.
constexpr double waterTop = -tankH / 2 + 24;
}  // namespace

FishTank_FT1::FishTank_FT1() {
  mouseEnabled = false;  // only the pump takes a press; tools are let go over `hit`
  place("hit", hitArea(tankW - 20, tankH - 20));
  place("glass", picture(fishTank(tankW, tankH)));
  place<Mc_fishgold_12>("fish").pose(fishAt);
  place("greenwater", made<water_layer_51>(true));
  place("greenwater1", made<water_layer_51>(false));
  place<TankFilter_FT1>("tankfilter").pose(filterAt);
  place<TankPoisonRemover_FT1>("tankpoisonremover").pose(removerAt);
  place<TankSmoke_FT1>("smoke").pose(smokeAt);
  stop();
}

water_layer_51::water_layer_51(bool reports) {
  frames(END);
  mouseEnabled = false;
  mouseChildren = false;
  // Two layers lie one over the other: the lower one green at the top, the upper at the bottom.
  const double h = waterH / 2;
  // Each layer is 128 high: the reporting one starts at -121 and the other at 7, so they meet
  // without a gap or an overlap.
  const double y = reports ? waterTop : waterTop + h;
  Look green = Look::rect({-waterW / 2, y, waterW, h}, goldfish::greenWater,
                          reports ? "green, poisoned water" : "");
  green.fillAlpha = 0.75;
  green.captionSize = 13;
  place("green", green)
      .at(1, {0, 0, 1, 1, 0, 1})
      .at(2, {0, 0, 1, 1, 0, 1})
      .at(END, {0, 0, 1, 1, 0, 0});
  action(1, [this] { stop(); });
  // Both layers stop at the end but one alone reports, so clearing the two together moves the
  // scene on once.
  action(END, [this, reports] {
    stop();
    if (reports) tellScene(*this, [](Step_FT1& s) { s.afterFilterWater(); });
  });
}

TankFilter_FT1::TankFilter_FT1() {
  frames(3);
  label(2, "filterdrop");
  label(3, "filter");
  mouseEnabled = false;
  mouseChildren = false;
  place<filter_44>("rest", 1, 1);
  place<filterrdrop_48>("lowering", 2, 2);
  place("working", captioned(Look::round(box(60, 120), 0x90A4AE), "filter cleaning", 11), 3, 3);
  stopAtEveryFrame(*this);
}

filterrdrop_48::filterrdrop_48() {
  frames(END);
  place("filter", captioned(Look::round(box(60, 120), 0xB0BEC5), "filter", 11))
      .at(1, {0, -80})
      .at(END, {0, 0});
  // The holder shows this clip on its frame 2 only, so sending it to "filter" swaps the lowering
  // for the working picture. The scene is asked for the holder, and nothing is moved if it has
  // none.
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_FT1& s) {
      s.playEffects("watersuck");
      if (auto f = s.tankPart("tankfilter")) f->gotoAndStop("filter");
    });
  });
}

filter_44::filter_44() {
  frames(4);
  action(1, [this] { stop(); });
  // The suction is a looping sound and runs until it is stopped. Frame 1 halts this clip, so it
  // gets here only when it is sent on.
  action(4, [this] {
    stop();
    tellScene(*this, [](Step_FT1& s) { s.stopSound(S::SOUND_WATERSUCK); });
  });
}

TankPoisonRemover_FT1::TankPoisonRemover_FT1() {
  frames(2);
  place("stand", captioned(Look::round({-30, -50, 60, 150}, 0xCE93D8), "", 10), 2, 2);
  place<PoisonRemovertoolpump_57>("poisonpump", 2, 2).pos(0, -70);
  place<bottlefillposien_59>("poisonbottle", 2, 2).pos(-52, 60);
  stopAtEveryFrame(*this);
}

PoisonRemovertoolpump_57::PoisonRemovertoolpump_57() {
  frames(UP_AGAIN);
  mouseChildren = false;
  for (int f = 1; f <= UP_AGAIN; ++f)
    place("look",
          button(captioned(Look::round(box(90, 56), 0xAB47BC), "press the pump", 12, color::white)),
          f, f)
        .pos(0, f == 1 || f == UP_AGAIN ? 0 : 8);
  action(1, [this] { stop(); });
  action(UP_AGAIN, [this] { gotoAndStop(1); });
}

// The poison's box ends at its own zero line, which is put at 38, so scaling makes it grow
// upwards: 2 high times 36 is 72 when full, reaching -34 in a bottle 80 high.
bottlefillposien_59::bottlefillposien_59() {
  frames(FULL);
  mouseEnabled = false;
  mouseChildren = false;
  place("bottle", captioned(Look::round(box(48, 80), color::white), "", 10));
  // The poison rises from the bottom as the bottle fills.
  place("poison", Look::rect({-20, -2, 40, 2}, 0x7CB342))
      .at(1, {0, 38, 1, 0.01})
      .at(FULL, {0, 38, 1, 36});
  place("caption", text("poison out", {-40, 42, 80, 16}, {11}));
  place("drop", Look::ellipse(box(10, 14), 0x7CB342)).pos(0, -50);
  stopAtEveryFrame(*this);
  action(FULL, [this] {
    stop();
    tellScene(*this, [](Step_FT1& s) { s.afterPoisonRemove(); });
  });
}

TankSmoke_FT1::TankSmoke_FT1() {
  frames(24);
  mouseEnabled = false;
  mouseChildren = false;
  Look fumes = captioned(Look::ellipse(box(220, 46), 0x827717), "poison fumes", 12, color::white);
  fumes.fillAlpha = 0.55;
  // No frame stops this clip, so the drift repeats; its first and last places are the same, which
  // keeps the loop from jumping.
  place("fumes", fumes).at(1, {-8, 0}).at(12, {8, -4}).at(24, {-8, 0});
}
