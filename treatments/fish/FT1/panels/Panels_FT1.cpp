/*
 * Draws the overlays of the heart and the toys as timelines and reports their turning points to
 * the scene. Step_FT1 sends the clips to a label or frame; their frame actions stop them and call
 * back through tellScene: the close-up to zoomOpened when it stands open and to afterZoomPanel
 * when closed, the shock to afterShock at its last frame. The steps look the children up by the
 * names given here.
 */
#include "treatments/fish/FT1/panels/Panels_FT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/fish/FT1/Step_FT1.hpp"
#include "treatments/fish/FT1/patient/Layout_FT1.hpp"
#include "treatments/fish/FT1/props/Props_FT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/GoldfishFigure.hpp"

namespace {
using namespace art;
using namespace layout_ft1;
using rt::Look;

constexpr rt::Rect zoomWindow{180, 70, 440, 320};
constexpr rt::Point bigFishAt{400, 232};

rt::Factory redspot() {
  return [] {
    auto spot = rt::make<rt::Clip>();
    spot->place("look",
                captioned(Look::ellipse(box(56, 50), 0xD32F2F), "weak heart", 9, color::white));
    spot->mouseEnabled = false;
    spot->mouseChildren = false;
    spot->stop();
    return std::shared_ptr<rt::DisplayObject>(spot);
  };
}

// The content of the close-up: the big fish with its heart, by subject.
rt::Factory zoomContent() {
  return [] {
    auto in = rt::make<rt::Clip>();
    // The two frames are two pictures by subject, not an animation, so the clip stops at both. The
    // big fish stands only in the first and infish only in the second, so a lookup of infish finds
    // nothing while the monitor is shown.
    in->frames(2);
    in->label(1, "heartmachine");
    in->label(2, "shockmachine");
    in->mouseEnabled = false;
    in->place("title",
              text("Check the heart: put the monitor on the red spot", {196, 80, 364, 20},
                   {12, color::ink, true}),
              1, 1);
    in->place("title",
              text("Put the shock machine on the heart, then tap it", {196, 80, 364, 20},
                   {12, color::ink, true}),
              2, 2);
    in->place("fish", picture(goldfishBody(FishMood::Sick, 340)), 1, 1)
        .pos(bigFishAt.x, bigFishAt.y);
    in->place<Mc_shock_113>("infish", 2, 2).pos(bigFishAt.x, bigFishAt.y);
    in->place("redspot", redspot()).pos(heartAt.x, heartAt.y);
    stopAtEveryFrame(*in);
    return std::shared_ptr<rt::DisplayObject>(in);
  };
}
}  // namespace

Mc_Fishzoom_104::Mc_Fishzoom_104() {
  frames(CLOSED_END);
  label(OPEN, "end");
  label(4, "goback");
  label(5, "goback1");
  label(CLOSED_END, "zoomEnd");
  place("shade", panelShade(), 2, 5);
  place("window", Look::round(zoomWindow, 0xB3E5FC), 2, 5)
      .at(2, {200, 120, 0.5, 0.5})
      .at(OPEN, {0, 0});
  place("inpanel", zoomContent(), 2, 5);
  // Missing while the close-up opens, so a tool cannot touch the heart too early.
  place("hitheart", hitArea(70, 70), OPEN, 5).pos(heartAt.x, heartAt.y);
  place("btnPanelClose",
        button(captioned(Look::round(box(44, 44), color::red), "X", 18, color::white)), OPEN, 5)
      .pos(zoomCloseAt.x, zoomCloseAt.y);
  action(1, [this] { stop(); });
  action(OPEN, [this] {
    stop();
    tellScene(*this, [](Step_FT1& s) { s.zoomOpened(); });
  });
  action(CLOSED_END, [this] {
    stop();
    tellScene(*this, [](Step_FT1& s) { s.afterZoomPanel(); });
  });
}

Mc_shock_113::Mc_shock_113() {
  frames(END);
  mouseEnabled = false;
  mouseChildren = false;
  place("fish", picture(goldfishBody(FishMood::Sick, 340)), 1, 1);
  place("fish", picture(goldfishBody(FishMood::Happy, 340)), 2, END);
  place("zap", captioned(Look::round(box(120, 40), color::gold), "zap!", 18), 2, END - 1)
      .at(2, {-130, -90, 1, 1})
      .at(END - 1, {-130, -90, 1.3, 1.3, 0, 0.4});
  action(1, [this] { stop(); });
  // The clip rests here until the next shock plays it from 2 again, so afterShock runs once for
  // each finished shock.
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_FT1& s) { s.afterShock(); });
  });
}

Mc_pet_foodpanel_169::Mc_pet_foodpanel_169()
    : OverlayPanel({.closeButton = "btnFoodClose",
                    .inside = choiceGrid("Pick a toy for the fish", props_ft1::toys)}) {
  onClosed([this] {
    // Back on frame 1 first: the ball's tap row opens the panel only from there.
    gotoAndStop(1);
    tellScene(*this, [](Step_FT1& s) { s.toyPanel.closed(s); });
  });
}
