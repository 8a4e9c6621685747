/*
 * Builds the close-up as a small timeline whose frame actions report to the scene. Frame 2 asks
 * the scene to go to the tool's picture, frames 3 and 4 stop there and announce the opening, frame
 * 5 runs on into frame 6, and frame 6 reports the closing. The clipper at work and the syringe
 * follow the same pattern: they rest stopped, are played from frame 2, and call the scene back on
 * their last frame.
 */
#include "treatments/rabbit/RT1/zoom/ZoomPanel_RT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"

namespace {
using namespace art;
using rt::Look;
using rt::Pose;

constexpr std::uint32_t fur = 0xE0E0E0;
constexpr std::uint32_t nailIvory = 0xFFF8E1;
constexpr std::uint32_t steel = 0x90A4AE;

// The line to trace: an arrow from its start mark h1 to its end mark h2.
rt::Factory swipeLine() {
  // The clip is built inside the returned function, so each call yields a new arrow.
  return [] {
    auto arr = rt::make<rt::Clip>();
    arr->place("line", captioned(Look::rect({-110, -6, 220, 12}, color::gold), "", 8));
    arr->place("tip", captioned(Look::ellipse(box(26, 26), color::gold), "▶", 14)).pos(120, 0);
    arr->place("words", text("swipe from the dot to the arrow", {-150, 20, 300, 24}, {14}));
    // With the arrow placed at x 400 in the panel, the two marks lie at 280 and 520.
    arr->place("h1", captioned(Look::ellipse(box(52, 52), color::play), "start", 10)).pos(-120, 0);
    arr->place("h2", hitArea(52, 52)).pos(120, 0);
    arr->stop();
    return std::shared_ptr<rt::DisplayObject>(arr);
  };
}
}  // namespace

Mc_RabbitZoom_121::Mc_RabbitZoom_121() {
  frames(CLOSED_END);
  label(INJECTION, "injection");
  label(NAILCUTTER, "nailcutter");
  label(5, "goback");
  label(CLOSED_END, "zoomEnd");
  place("shade", panelShade(), 2, 5);
  place("frame", Look::round({150, 70, 500, 340}, color::panel), 2, 5)
      .at(2, Pose{100, 60, 0.5, 0.5})
      .at(INJECTION, Pose{0, 0})
      .at(NAILCUTTER, Pose{0, 0})
      .at(5, Pose{100, 60, 0.5, 0.5});
  place<ZoomPicture_RT1>("inzoompanel", 2, 5).pos(400, 240);
  place<Mc_nailclippercopy2_197>("nailcutter1", 2, 5).pos(230, 350);
  place("arr", swipeLine(), 2, 5).pos(400, 330);
  place<injectiontochne_130>("injection1", 2, 5).pos(400, 210);
  place("btnPanelClose", button(Look::round(box(44, 44), color::red, "X")), 2, 5).pos(630, 90);
  action(1, [this] { stop(); });
  action(2, [this] { tellScene(*this, [](Step_RT1& s) { s.zoomToTool(); }); });
  action(INJECTION, [this] {
    stop();
    tellScene(*this, [](Step_RT1& s) { s.injectionZoomOpen(); });
  });
  action(NAILCUTTER, [this] {
    stop();
    tellScene(*this, [](Step_RT1& s) { s.nailZoomOpen(); });
  });
  action(5, [this] {
    // The closing shows the same picture as the opening.
    tellScene(*this, [this](Step_RT1& s) {
      auto in = childAs<rt::Clip>("inzoompanel");
      // The clipper may go by either of two names here; a name that is not listed leaves the
      // picture on its present frame.
      const std::string& tool = s.currentZoomObject;
      if (!in) return;
      if (tool == "nailcutter" || tool == "nailcutter1") in->gotoAndStop("nailcutter");
      if (tool == "injection") in->gotoAndStop("injection");
    });
  });
  action(CLOSED_END, [this] {
    stop();
    tellScene(*this, [](Step_RT1& s) { s.zoom.closed(s); });
  });
}

ZoomPicture_RT1::ZoomPicture_RT1() {
  frames(2);
  label(1, "nailcutter");
  label(2, "injection");
  // The paw: two toes of three nails each, the nails where the clipper works on them.
  place(
      "paw",
      captioned(Look::ellipse({-120, -20, 340, 140}, fur), "Rabbit's paw: cut the long nails", 13),
      1, 1);
  // Table row 0 becomes nail1, so the names run one ahead of the index.
  for (int i = 0; i < Step_RT1::NAILS; ++i)
    place<Nail_RT1>("nail" + std::to_string(i + 1), 1, 1)
        .pos(rt1::kNails[std::size_t(i)].x, rt1::kNails[std::size_t(i)].y);
  place<Mc_nailclippercut_127>("nailcutter2", 1, 1);
  place(
      "hip",
      captioned(Look::ellipse({-200, -130, 400, 200}, fur), "Rabbit's leg: a little injection", 13),
      2, 2);
  // Without the stops the clip would play on from one picture to the other.
  stopAtEveryFrame(*this);
}

Nail_RT1::Nail_RT1() {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(Look::round({-10, -56, 20, 56}, nailIvory), "", 8), 1, 1);
  // The cut nail keeps its base at y 0 (-18 + 18, as -56 + 56 before) and loses 38 of its height.
  place("look", captioned(Look::round({-10, -18, 20, 18}, nailIvory), "", 8), 2, 2);
  stopAtEveryFrame(*this);
}

Mc_nailclippercut_127::Mc_nailclippercut_127() {
  frames(END);
  label(1, "blank");
  label(END, "end");
  mouseChildren = false;
  place("look", captioned(Look::round({-22, 0, 44, 70}, steel), "clip!", 10), 2, END)
      .at(2, Pose{0, 10})
      .at(6, Pose{0, 0})
      .at(END, Pose{0, 10});
  action(1, [this] {
    stop();
    mouseEnabled = false;
  });
  // A second cut starts here after the rest at END, which left the mouse on; this turns it off
  // again so that the clipper can't be pressed during the cut.
  action(2, [this] { mouseEnabled = false; });
  action(END, [this] {
    stop();
    mouseEnabled = true;  // the clipper rests here, to be picked up for the next nail
    tellScene(*this, [](Step_RT1& s) { s.afterNailCut(); });
  });
}

Mc_nailclippercopy2_197::Mc_nailclippercopy2_197() {
  mouseChildren = false;
  place("look", captioned(Look::round({-28, -20, 56, 80}, steel), "nail clipper", 10));
  place("dghit", hitArea(18, 18)).pos(0, -20);
  stop();
}

injectiontochne_130::injectiontochne_130() {
  frames(DONE);
  // The syringe takes no mouse input, so it can't catch the pointer while the line is traced.
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(Look::round({-50, -14, 100, 28}, 0xB3E5FC), "syringe", 10))
      .at(1, Pose{90, -60, 1, 1, -50})
      .at(5, Pose{40, -30, 1, 1, -50})
      .at(DONE, Pose{40, -30, 1, 1, -50, 0.5});
  place("ok", captioned(Look::round(box(120, 26), color::white), "all done!", 12), DONE, DONE)
      .pos(0, -120);
  action(1, [this] { stop(); });
  action(DONE, [this] {
    stop();
    tellScene(*this, [](Step_RT1& s) { s.afterInjection(); });
  });
}
