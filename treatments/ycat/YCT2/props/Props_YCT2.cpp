/*
 * Builds the clips that a tool shows while it works, along with tray icons, drag twins and the
 * food display. Most are small state machines: the scene jumps a prop to a frame, a child placed
 * on that frame plays its animation, and the child's last action stops it and calls an after...
 * method of Step_YCT2. The scene then decides what follows. Frames labelled "blank" mostly have
 * nothing placed on them, which is how a prop disappears.
 */
#include "treatments/ycat/YCT2/props/Props_YCT2.hpp"

#include "treatments/ycat/YCT2/Art_YCT2.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"
#include "treatments/ycat/YCT2/soup/Foods_YCT2.hpp"

namespace {
using namespace art;
using namespace art_yct2;
using rt::Look;

constexpr std::uint32_t blanketBlue = 0x7986CB;
constexpr std::uint32_t glass = 0xB3E5FC;
constexpr std::uint32_t sprayGreen = 0x80CBC4;
constexpr std::uint32_t dropperPink = 0xF8BBD0;

}  // namespace

FoodLook_YCT2::FoodLook_YCT2(double w, double h, bool emptied) {
  const int n = int(foods_yct2::kFoods.size());
  // Foods fill frames 1 to n and emptied bowls n + 1 to 2n. With four foods, the second one has
  // frame 2 and its empty bowl frame 6.
  frames(emptied ? 2 * n : n);
  mouseChildren = false;
  for (int i = 0; i < n; ++i) {
    const auto& food = foods_yct2::kFoods[std::size_t(i)];
    label(i + 1, std::string(food.name));
    place("look", captioned(Look::round(box(w, h), food.color), std::string(food.caption), 10),
          i + 1, i + 1);
    if (emptied) {
      label(n + i + 1, "blank" + std::string(food.name));
      place("look", captioned(Look::round(box(w, h), color::white), "empty bowl", 9), n + i + 1,
            n + i + 1);
    }
  }
  stopAtEveryFrame(*this);
}

// ---- Blanket ----

Blanket1_YCT2::Blanket1_YCT2() {
  frames(3);
  label(1, "blank");
  label(3, "openblanket");
  place(
      "inblanket",
      [] {
        auto in = rt::make<rt::Clip>();
        in->place("spread", captioned(Look::round({-110, -40, 220, 110}, blanketBlue),
                                      "blanket: smooth it", 11));
        // The wrinkles are a clip of their own so that they can change apart from the blanket
        // below; with mouseChildren off, the pointer meets "wrinkles" and not its inner look.
        in->place("wrinkles", [] {
          auto w = rt::make<rt::Clip>();
          w->mouseChildren = false;
          w->place("look",
                   captioned(Look::round({-90, -10, 180, 60}, 0x5C6BC0), "~ wrinkles ~", 12));
          w->stop();
          return std::shared_ptr<rt::DisplayObject>(w);
        });
        in->stop();
        return std::shared_ptr<rt::DisplayObject>(in);
      },
      2, 2);
  place<blankettopen_62>("unfold", 3, 3);
  stopAtEveryFrame(*this);
}

blankettopen_62::blankettopen_62() {
  frames(14);
  mouseChildren = false;
  // Ends with the same box and colour as "spread" above, so the change to the smooth blanket shows
  // no jump.
  place("look", captioned(Look::round({-110, -40, 220, 110}, blanketBlue), "blanket", 12))
      .at(1, {0, -60, 0.3, 0.3})
      .at(14, {0, 0});
  action(14, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterBlanketOpen(); });
  });
}

// ---- Thermometer ----

Mc_thermometer_44::Mc_thermometer_44() {
  frames(18);
  label(8, "goback");
  label(18, "blank");
  mouseChildren = false;
  place("stick", prop(14, 70, glass, "", 8), 1, 17).pos(0, 0);
  // Present on frame 7 only, so the reading starts when the thermometer arrives there. The
  // thermometer then waits until something outside sends it to "goback".
  place<thermometercopy_46>("reading", 7, 7).pos(40, -40);
  action(1, [this] { stop(); });
  action(7, [this] { stop(); });
  action(17, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterTemperatureCheck(); });
  });
  action(18, [this] { stop(); });
}

thermometercopy_46::thermometercopy_46() {
  frames(31);
  place("screen", prop(80, 34, color::white, "reading...", 10));
  place(
      "tempText",
      [] {
        auto t = rt::make<rt::Clip>();
        t->frames(3);
        t->label(2, "normal");
        t->label(3, "cold");
        t->place("look", prop(80, 34, 0xC8E6C9, "normal", 12), 2, 2);
        t->place("look", prop(80, 34, 0xFFCDD2, "cold", 12), 3, 3);
        stopAtEveryFrame(*t);
        return std::shared_ptr<rt::DisplayObject>(t);
      },
      1, 31);
  // Placed on the last frame only, so the shiver begins together with the "cold" result.
  place<cat_cold_50>("coldshiver", 31, 31).pos(0, 30);
  action(24, [this] {
    Step_YCT2* s = sceneOf<Step_YCT2>(*this);
    // While the cold is not cured this returns without stopping, and the reading plays on to frame
    // 31.
    if (!s || !s->readsNormal()) return;
    stop();
    if (auto t = childAs<rt::Clip>("tempText")) t->gotoAndStop("normal");
    s->playEffects("textblink");
    s->playEffects("thermometerstop");
    // The normal reading ends here and does not send the thermometer back itself; it leaves this
    // flag for the scene.
    s->isThermometer = true;
  });
  action(31, [this] {
    stop();
    if (auto t = childAs<rt::Clip>("tempText")) t->gotoAndStop("cold");
    tellScene(*this, [](Step_YCT2& s) {
      s.stopSound(SoundController_YCT2::SOUND_THERMOMETER);
      s.playEffects("textblink");
    });
  });
}

cat_cold_50::cat_cold_50() {
  frames(14);
  place("brr", prop(50, 18, 0xE3F2FD, "brrr", 9)).at(1, {-4, 0}).at(14, {4, 0});
  // Counting owners from here, the reading is the first and the thermometer the second, hence the
  // 2. Moving this clip to another depth would break the lookup.
  action(14, [this] {
    stop();
    // The reading's thermometer goes back to the tray.
    if (auto* thermometer = ownerAs<Mc_thermometer_44>(2)) thermometer->gotoAndPlay("goback");
  });
}

// ---- Nasal spray ----

Spray_YCT2::Spray_YCT2() {
  frames(3);
  label(3, "blank");
  mouseChildren = false;
  place("look", prop(30, 60, sprayGreen, "spray: rub", 9), 1, 1);
  // The pump exists on frame 2 only, so going there starts one stroke, and its tenth frame reports
  // afterPump.
  place<sprypump_257>("pump", 2, 2);
  stopAtEveryFrame(*this);
}

sprypump_257::sprypump_257() {
  frames(10);
  place("look", prop(30, 60, sprayGreen, "pssst", 9)).at(1, {0, 0}).at(5, {0, -6}).at(10, {0, 0});
  action(10, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterPump(); });
  });
}

SwipeHand::SwipeHand(double angle) {
  frames(11);
  label(11, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  // The angle is the same at both ends, so the arrow keeps its tilt while it slides from x -12 to
  // 12.
  place("arrow", captioned(Look::round(box(40, 20), color::gold), "<>", 10), 1, 10)
      .at(1, {-12, 0, 1, 1, angle})
      .at(10, {12, 0, 1, 1, angle});
  // Jumping back here keeps frame 11 out of the loop; "blank" is reached only by a direct jump.
  action(10, [this] { gotoAndPlay(1); });
  action(11, [this] { stop(); });
}

// ---- Ear drops ----

healingdrop_93::healingdrop_93() {
  frames(3);
  label(3, "blank");
  place("look", prop(26, 56, dropperPink, "drops: rub", 8), 1, 2);
  place<droo_262>("drop", 2, 2);
  action(1, [this] {
    stop();
    mouseChildren = false;  // a move over any part of it names the dropper
  });
  action(2, [this] {
    stop();
    // While the drop falls, the pointer meets the inner parts and no longer the dropper as a
    // whole.
    mouseChildren = true;
  });
  action(3, [this] { stop(); });
}

droo_262::droo_262() {
  frames(6);
  mouseEnabled = false;
  place("drip", Look::ellipse(box(8, 10), 0x4FC3F7)).at(1, {0, 30}).at(6, {0, 60});
  action(6, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterDrop(); });
  });
}

// ---- Soup at the mouth ----

soupbowlani_153::soupbowlani_153() {
  frames(43);
  label(43, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  // The bowl covers frames 2 to 42, which leaves the resting frame 1 and the final "blank" empty.
  place("bowl", prop(60, 26, color::white, "", 8), 2, 42).at(2, {0, 10}).at(42, {0, 0});
  place<FoodLook_YCT2>("ingravy", 2, 42).pos(0, -4);
  action(1, [this] { stop(); });
  action(2, [this] {
    // Sets the food as drinking begins, since the gravy is not there on frame 1. The busy flag set
    // next is cleared by afterSoup at frame 42.
    if (auto in = childAs<rt::Clip>("ingravy")) Step_YCT2::showFood(in.get());
    tellScene(*this, [](Step_YCT2& s) { s.busy = true; });
  });
  action(42, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterSoup(); });
  });
  action(43, [this] { stop(); });
}

// ---- Tray icons ----

pills_95::pills_95() {
  frames(3);
  place("look", prop(60, 50, 0xFFFFFF, "pills x2", 10), 1, 1);
  // Frame 2 has no action to stop it, so it must be entered with a stopping jump or the icon runs
  // on to "no pills".
  place("look", prop(60, 50, 0xFFFFFF, "pills x1", 10), 2, 2);
  place("look", prop(60, 50, 0xEEEEEE, "no pills", 10), 3, 3);
  action(1, [this] {
    stop();
    mouseChildren = false;
  });
  action(3, [this] {
    stop();
    mouseChildren = true;
  });
}

TissueIcon_YCT2::TissueIcon_YCT2() {
  frames(2);
  mouseChildren = false;
  place("look", prop(64, 56, color::white, "tissue", 12), 1, 1);
  place("look", prop(64, 56, color::cream, "tissue box (one out)", 10), 2, 2);
  stopAtEveryFrame(*this);
}

SoupIcon_YCT2::SoupIcon_YCT2() {
  frames(2);
  mouseChildren = false;
  place("look", prop(60, 40, color::white, "soup", 11), 1, 1);
  place("look", prop(60, 40, color::white, "", 8), 2, 2);
  // There is no gravy on frame 1, so the icon has to be on frame 2 before a food can be shown in
  // it.
  place<FoodLook_YCT2>("gravy", 2, 2);
  stopAtEveryFrame(*this);
}

// ---- Twins ----

Twin_YCT2::Twin_YCT2(std::string caption, unsigned color, std::string foodChild) {
  place("look", prop(64, 48, color, caption, 10));
  // An empty name means a twin without food; otherwise the child takes the given name, by which
  // the scene can find it and choose its frame.
  if (!foodChild.empty()) place<FoodLook_YCT2>(foodChild).pos(0, -4);
  stop();
}
