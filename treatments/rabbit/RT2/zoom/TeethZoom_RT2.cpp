/*
 * Builds the enlarged teeth that open over the scene and the tray that collects the carrot pieces.
 * The close-up holds its contents on frames 2 to 4, rests open on 2 and runs from either closing
 * label to the last frame, where it tells the scene. Its germs, pieces, cavities and foams show
 * their state by their frame, which is set from outside. A filled slot in the tray sends the whole
 * tray away, and the tray reports once it has gone.
 */
#include "treatments/rabbit/RT2/zoom/TeethZoom_RT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT2/Step_RT2.hpp"
#include "treatments/rabbit/RT2/patient/Mc_Rabbitface_7.hpp"
#include "treatments/rabbit/RT2/props/Layout_RT2.hpp"
#include "treatments/rabbit/RT2/props/Props_RT2.hpp"

namespace {
using namespace art;
using namespace layout_rt2;
using rt::Look;

// The same values as in the rabbit's own mouth, where `hole` is called `cavity`.
constexpr std::uint32_t gum = 0xC2185B;
constexpr std::uint32_t germGreen = 0x7CB342;
constexpr std::uint32_t carrot = 0xFF9800;
constexpr std::uint32_t leaf = 0x66BB6A;
constexpr std::uint32_t hole = 0x4E342E;
constexpr std::uint32_t dust = 0x8D6E63;
constexpr std::uint32_t steel = 0xB0BEC5;

rt::Pose at(Spot s) { return {s.x, s.y}; }
}  // namespace

// Frames 3 and 4 have no stop, so "goback" passes through 3, 4 and 5 and "goback1" through 4 and
// 5. Both end in the same report.
Mc_RabbitteethZoom_115::Mc_RabbitteethZoom_115() {
  frames(CLOSED_END);
  label(OPEN, "end");
  label(3, "goback");
  label(4, "goback1");
  label(CLOSED_END, "zoomEnd");
  place("shade", panelShade(), 2, 4);
  place("frame", Look::round({150, 60, 500, 360}, color::panel), 2, 4);
  place<RabbitteethPopup_120>("inzoompanel", 2, 4);
  // This area and both removers share one spot in the lower right of the panel, so a press there
  // fits whichever tool is showing.
  place("hit", hitArea(40, 40), 2, 4).pos(600, 370);
  place<NeedleRemovercarrotcopy_116>("needleremover1", 2, 4).pos(600, 370);
  place("cavityremover1", made<Twin_RT2>(std::string("hole cleaner"), steel, 34.0, 90.0, false), 2,
        4)
      .pos(600, 370);
  action(1, [this] { stop(); });
  action(OPEN, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) {
      // The teeth are new at each opening, so their visibility is set before checkZoom runs.
      s.setZoomVisibility();
      s.checkZoom();
    });
  });
  action(CLOSED_END, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) { s.zoom.closed(s); });
  });
}

RabbitteethPopup_120::RabbitteethPopup_120() {
  frames(1);
  place("gums", Look::round({180, 128, 440, 214}, gum));
  // Teeth_RT2 draws around its own centre and has to be moved to it. The other parts take their
  // layout spots as they are, because this clip shares the scene's origin.
  place("teeth", made<Teeth_RT2>(1.0)).pos(kZoomTeeth.x, kZoomTeeth.y);
  for (std::size_t i = 0; i < kCavities.size(); ++i)
    place<ZoomCavity_RT2>("cv" + std::to_string(i + 1)).pose(at(kCavities[i]));
  for (std::size_t i = 0; i < kPieces.size(); ++i)
    place("c" + std::to_string(i + 1),
          made<ZoomPiece_RT2>(std::string(i % 2 == 0 ? "orange" : "green")))
        .pose(at(kPieces[i]));
  const int dustAreas[] = {0, 1, 4};
  for (int i = 0; i < 3; ++i)
    place("dust" + std::to_string(i + 1),
          captioned(Look::ellipse(box(70, 34), dust), "dirt", 10, color::white))
        .pos(kAreas[std::size_t(dustAreas[i])].x, kAreas[std::size_t(dustAreas[i])].y - 14);
  for (std::size_t i = 0; i < kAreas.size(); ++i)
    place<ZoomFoam_RT2>("fm" + std::to_string(i + 1)).pose(at(kAreas[i]));
  for (std::size_t i = 0; i < kGerms.size(); ++i) {
    const std::string name = "g" + std::to_string(i + 1);
    // g1, g3, g5 and g7 are of the first class and the rest of the second, which differs in type
    // alone.
    if (i % 2 == 0)
      place<germs1_41>(name).pose(at(kGerms[i]));
    else
      place<germs2_43>(name).pose(at(kGerms[i]));
  }
  place("hintbrush", captioned(Look::round(box(230, 26), color::white), "Rub the teeth!", 13))
      .pos(400, 392);
  place("hintarr", captioned(Look::round(box(60, 26), color::gold), "⇆", 16)).pos(540, 392);
  place("say", text("", {-160, -14, 320, 28}, {16, color::ink, true})).pos(400, 90);
  place("btnPanelClose", button(Look::round(box(44, 44), color::red, "X"))).pos(630, 90);
  action(1, [this] {
    stop();
    // Both hints start hidden, and whoever needs them has to show them.
    for (const char* hint : {"hintbrush", "hintarr"})
      if (auto h = child(hint)) h->visible = false;
  });
}

germs1_41::germs1_41() {
  frames(6);
  label(6, "blank");
  mouseChildren = false;
  // Frames 1 and 2 share a pose, so dying starts from the full size; by frame 5 the germ is small,
  // turned and faint. It stays so until sent to "blank".
  place("look", captioned(Look::ellipse(box(36, 36), germGreen), "germ", 9), 1, 5)
      .at(1, {0, 0})
      .at(2, {0, 0})
      .at(5, {0, 0, 0.2, 0.2, 90, 0.1});
  action(1, [this] { stop(); });
  action(5, [this] { stop(); });
  action(6, [this] { stop(); });
}

ZoomPiece_RT2::ZoomPiece_RT2(const std::string& colour) {
  frames(2);
  label(1, colour);
  label(2, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  // Any word other than "green" gives an orange piece.
  place("look", Look::round(box(18, 30), colour == "green" ? leaf : carrot), 1, 1);
  stopAtEveryFrame(*this);
}

ZoomCavity_RT2::ZoomCavity_RT2() {
  frames(2);
  label(2, "end");
  mouseEnabled = false;
  mouseChildren = false;
  place("look", Look::ellipse(box(22, 22), hole), 1, 1);
  // Made on arrival at frame 2, this inner clip plays by itself while the cavity stands still. The
  // hole shrinks up to frame 7, and frame 8 is empty.
  place(
      "clearing",
      [] {
        auto c = rt::make<rt::Clip>();
        c->frames(8);
        c->place("look", Look::ellipse(box(22, 22), hole), 1, 7)
            .at(1, {0, 0, 1, 1, 0, 1})
            .at(7, {0, 0, 0.2, 0.2, 0, 0});
        // Captures a plain pointer because a shared one, kept in the clip's own action, would keep
        // the clip alive for good.
        c->action(8, [p = c.get()] { p->stop(); });
        return std::shared_ptr<rt::DisplayObject>(c);
      },
      2, 2);
  stopAtEveryFrame(*this);
}

ZoomFoam_RT2::ZoomFoam_RT2() {
  frames(FULL);
  label(FULL, "endFoam");
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(Look::ellipse(box(96, 56), color::white), "foam", 12), 2, FULL)
      .at(2, {0, 0, 0.2, 0.2})
      .at(FULL, {0, 0, 1, 1});
  // The foam never grows by itself: going from 1 to 16 takes 15 moves from outside.
  stopAtEveryFrame(*this);
}

Mc_Tray_131::Mc_Tray_131() {
  frames(4);
  label(3, "act1");
  label(4, "goback");
  mouseChildren = false;
  place("body", captioned(Look::round(box(180, 80), 0xA1887F), "", 10))
      .at(1, {-700, 0})
      .at(3, {0, 0})
      .at(4, {-700, 0});
  // Uses the same keys as the body, so the pieces travel with the tray.
  place<tray_00_comman_132>("intray").at(1, {-700, 0}).at(3, {0, 0}).at(4, {-700, 0});
  action(1, [this] { stop(); });
  action(3, [this] { stop(); });
  action(4, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) { s.afterTrayGone(); });
  });
}

tray_00_comman_132::tray_00_comman_132() {
  mouseChildren = false;
  place("bed", captioned(Look::round(box(164, 64), 0xD7CCC8), "carrot tray", 10));
  for (int i = 0; i < 12; ++i) {
    const std::string name = "c" + std::to_string(i + 1);
    // Two rows of six, 26 apart: c1 is at (-65, -14), c6 at (65, -14) and c7 starts the second row
    // at (-65, 16).
    const double x = -65 + 26 * (i % 6);
    const double y = i < 6 ? -14 : 16;
    if (i % 2 == 0)
      place<carroot_133>(name).pos(x, y);
    else
      place<carrootcopy_134>(name).pos(x, y);
  }
  stop();
}

carroot_133::carroot_133(std::uint32_t colour) {
  frames(3);
  place("piece", Look::round(box(14, 22), colour), 2, 3);
  action(1, [this] { stop(); });
  action(3, [this] {
    stop();
    // The slot lies in the tray's inside, in the tray.
    if (auto* tray = ownerAs<rt::Clip>(2)) tray->gotoAndPlay("goback");
  });
}

carrootcopy_134::carrootcopy_134() : carroot_133(0x66BB6A) {}
