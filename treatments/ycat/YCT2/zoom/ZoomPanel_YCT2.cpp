/*
 * Builds the ear's close-up and the germs and dust spots inside it. The panel's timeline opens to
 * OPEN, rests there and closes through to CLOSED_END, telling the scene's earZoom when it is
 * opened and closed. A dying germ reports to its group, while a cleaned dust spot reports directly
 * to the scene, so both depend on how deeply they are nested.
 */
#include "treatments/ycat/YCT2/zoom/ZoomPanel_YCT2.hpp"

#include "treatments/ycat/YCT2/Art_YCT2.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/sound/SoundController_YCT2.hpp"

namespace {
using namespace art;
using namespace art_yct2;
using rt::Look;

constexpr std::uint32_t earPink = 0xFFCCBC;
constexpr std::uint32_t germGreen = 0x7CB342;
constexpr std::uint32_t dust = 0x8D6E63;

// Where the seven spots lie in the ear.
constexpr rt::Pose kSpots[Step_YCT2::DUST_SPOTS] = {
    {300, 170}, {360, 140}, {430, 150}, {480, 200}, {330, 260}, {410, 300}, {470, 280},
};

// The germs and the wriggle are placed without a frame range, while "calm" appears at "normal"
// alone.
rt::Factory germs() {
  return [] {
    auto g = rt::make<rt::Clip>();
    g->frames(2);
    g->label(2, "normal");
    g->place("calm", captioned(Look::round(box(120, 22), 0xDCEDC8), "germs gone", 10), 2, 2)
        .pos(0, 70);
    g->place<gklghhcopy_119>("ingerm");
    // Holds one x per germ, so GERMS must not exceed 3. The odd index drops by 30: g1 is at (-70,
    // 0), g2 at (0, 30), g3 at (70, 0).
    const double xs[] = {-70, 0, 70};
    for (int i = 0; i < Step_YCT2::GERMS; ++i)
      g->place<Germsghghgcopy_118>("g" + std::to_string(i + 1)).pos(xs[i], (i % 2) * 30);
    stopAtEveryFrame(*g);
    return std::shared_ptr<rt::DisplayObject>(g);
  };
}

rt::Factory inpanel() {
  return [] {
    auto in = rt::make<rt::Clip>();
    in->place("ear", captioned(Look::ellipse({170, 80, 420, 300}, earPink), "", 10));
    in->place("title", text("Tap the germs, clean the dust", {250, 84, 300, 24}, {14}));
    // Names count from 1 and the table from 0: d1 takes kSpots[0], at (300, 170).
    for (int i = 0; i < Step_YCT2::DUST_SPOTS; ++i)
      in->place<Mc_Eardust11ggkg_113>("d" + std::to_string(i + 1)).pose(kSpots[i]);
    in->place("germs", germs()).pos(400, 220);
    in->stop();
    return std::shared_ptr<rt::DisplayObject>(in);
  };
}

}  // namespace

Mc_YcatearZoom_105::Mc_YcatearZoom_105() {
  frames(CLOSED_END);
  label(OPEN, "end");
  label(5, "goback");
  label(CLOSED_END, "zoomEnd");
  place("shade", panelShade(), 2, 7);
  place("frame", Look::round({150, 60, 500, 360}, color::panel), 2, 7)
      .at(2, {100, 60, 0.5, 0.5})
      .at(OPEN, {0, 0});
  place("inpanel", inpanel(), 2, 7);
  place("earbud1", prop(30, 70, color::white, "ear bud", 9), 2, 7).pos(610, 330);
  place("btnPanelClose", button(Look::round(box(44, 44), color::red, "X")), 2, 7).pos(630, 90);
  action(1, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.stopSound(SoundController_YCT2::SOUND_GERM); });
  });
  // Called as soon as frame 2 brings the contents in, and again at OPEN before earZoom.opened.
  action(2, [this] { tellScene(*this, [](Step_YCT2& s) { s.setZoomVisibility(); }); });
  action(OPEN, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) {
      s.setZoomVisibility();
      s.earZoom.opened(s);
    });
  });
  // Doesn't stop, so closing carries on through 7 to CLOSED_END.
  action(6, [this] { tellScene(*this, [](Step_YCT2& s) { s.playEffects("germstop"); }); });
  action(CLOSED_END, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) {
      s.stopSound(SoundController_YCT2::SOUND_GERM);
      s.earZoom.closed(s);
    });
  });
}

Germsghghgcopy_118::Germsghghgcopy_118() {
  frames(DEAD);
  mouseChildren = false;
  // Equal poses at 1 and 2 keep the living germ still; the shrinking to a fifth with a half turn
  // lies between 2 and 24.
  place("look", captioned(Look::ellipse(box(54, 54), germGreen), "germ", 11))
      .at(1, {0, 0})
      .at(2, {0, 0})
      .at(DEAD - 1, {0, 0, 0.2, 0.2, 180, 0});
  action(1, [this] { stop(); });
  action(DEAD, [this] {
    stop();
    // Looks at the immediate parent, so a germ must sit directly in its group; wrapped in another
    // clip, it would send the wrong one to "normal".
    if (auto* group = dynamic_cast<rt::Clip*>(parent())) group->gotoAndStop("normal");
  });
}

gklghhcopy_119::gklghhcopy_119() {
  frames(6);
  mouseEnabled = false;
  mouseChildren = false;
  place("wriggle", Look::ellipse(box(160, 16), 0xC5E1A5)).at(1, {0, 50}).at(6, {0, 56});
  action(1, [this] { stop(); });
  action(6, [this] { stop(); });
}

Mc_Eardust11ggkg_113::Mc_Eardust11ggkg_113() {
  frames(5);
  label(5, "blank");
  mouseChildren = false;
  // One caption per dirty frame, read at f - 1. The ellipse shrinks with cleaning, from 46 by 34
  // at f = 1 to 26 by 22 at f = 3, and frames 4 and 5 have no look.
  const char* captions[] = {"dust", "dust", "a little dust"};
  for (int f = 1; f <= 3; ++f)
    place("look", captioned(Look::ellipse(box(56 - 10 * f, 40 - 6 * f), dust), captions[f - 1], 9),
          f, f);
  stopAtEveryFrame(*this);
  action(4, [this] {
    stop();
    // The spot is in the close-up's art, inside the close-up, on the scene.
    if (auto* scene = ownerAs<Step_YCT2>(3)) scene->afterDust();
    // Comes after afterDust, so the scene is told while the spot is still on frame 4.
    gotoAndStop("blank");
  });
}
