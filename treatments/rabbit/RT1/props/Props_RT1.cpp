/*
 * Builds the things the tools show and leave behind, mostly as clips whose frames are states that
 * outside code selects or plays. The spray and colour props make one labelled frame per row of the
 * panels' tables, so the name of a chosen item is also the label to go to. The puff, the tray and
 * its thorns carry the work onward: each stops at its last working frame and then calls the scene.
 * The flower burst instead reads the chosen spray from the scene's shared state as it plays.
 */
#include "treatments/rabbit/RT1/props/Props_RT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"

namespace {
using namespace art;
using rt::Look;
using rt::Pose;

constexpr std::uint32_t powderWhite = 0xFAFAFA;
constexpr std::uint32_t trayGrey = 0xCFD8DC;
constexpr std::uint32_t thornBrown = 0x6D4C41;
constexpr std::uint32_t binGreen = 0x66BB6A;

}  // namespace

ToolIcon_RT1::ToolIcon_RT1(std::string caption, int n) {
  frames(n);
  mouseChildren = false;
  // Frame 1 has the plain caption on white; later frames are cream and add "(in use)". With n at 1
  // there is no such second look.
  for (int f = 1; f <= n; ++f)
    place("look",
          captioned(Look::round(box(68, 56), f == 1 ? color::white : color::cream),
                    f == 1 ? caption : caption + " (in use)", 11),
          f, f);
  stopAtEveryFrame(*this);
}

PowderIcon_RT1::PowderIcon_RT1() {
  // Children keep taking the pointer here, unlike in the other icons, so that the press can reach
  // "inpowder".
  place("back", Look::round(box(68, 56), color::white));
  place("inpowder", shape(captioned(Look::ellipse(box(56, 44), powderWhite), "powder", 11)));
  stop();
}

SprayIcon_RT1::SprayIcon_RT1() {
  frames(1 + int(rt1::kSprays.size()));
  mouseChildren = false;
  place("look", captioned(Look::round(box(68, 56), color::white), "spray: choose one", 10), 1, 1);
  // Frame 1 stands for no choice, so the table starts at 2: "S_rose" is frame 2 and "S_honey", the
  // twelfth, is 13.
  int f = 2;
  for (const rt1::Choice& s : rt1::kSprays) {
    label(f, std::string(s.name));
    place("look",
          captioned(Look::round(box(68, 56), s.color), std::string(s.caption) + " spray", 11), f,
          f);
    ++f;
  }
  stopAtEveryFrame(*this);
}

Twin_RT1::Twin_RT1(std::string caption, unsigned fill, bool tip, bool spray) {
  place("look", shape(captioned(Look::round(box(64, 44), fill), caption, 10)));
  // The hit area sits on the twin's origin, so a small spot there, not the whole picture, can be
  // tested against a target.
  if (tip) place("dghit", hitArea(18, 18)).pos(0, 0);
  if (spray) {
    place("inspray", [] {
      auto s = rt::make<rt::Clip>();
      s->frames(1 + int(rt1::kSprays.size()));
      // Frame 1 gets no cap, so the twin shows no colour until a spray's label is selected.
      int f = 2;
      for (const rt1::Choice& c : rt1::kSprays) {
        s->label(f, std::string(c.name));
        s->place("cap", Look::ellipse(box(22, 22), c.color), f, f).pos(0, -30);
        ++f;
      }
      stopAtEveryFrame(*s);
      return std::shared_ptr<rt::DisplayObject>(s);
    });
  }
  stop();
}

powderdrop_72::powderdrop_72() {
  frames(10);
  label(10, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("puff", captioned(Look::ellipse(box(44, 34), powderWhite), "puff!", 10), 2, PUFFED)
      .at(2, Pose{0, -40, 0.6, 0.6})
      .at(PUFFED, Pose{0, 0, 1.3, 1.3, 0, 0.6});
  action(1, [this] { stop(); });
  // The scene is told while the clip still stands at 8, and only then does it go blank. Play
  // therefore jumps from 8 to 10 and does not pass 9.
  action(PUFFED, [this] {
    stop();
    tellScene(*this, [](Step_RT1& s) { s.afterPowder(); });
    gotoAndStop("blank");
  });
  action(10, [this] { stop(); });
}

Mc_Tray_65::Mc_Tray_65() {
  frames(4);
  label(2, "act1");
  label(3, "goback");
  place("look", captioned(Look::round(box(130, 64), trayGrey), "thorn tray", 10), 2, 3)
      .at(2, Pose{0, 0})
      .at(3, Pose{0, 30, 1, 1, 0, 0.4});
  place(
      "intray",
      [] {
        auto in = rt::make<rt::Clip>();
        in->place("area", hitArea(120, 50));
        // Thorns lie 14 apart from -49, so n8 lands at -49 + 98 = 49 and eight of them are centred
        // on the tray. The names match those in kThorns.
        for (int i = 0; i < Step_RT1::THORNS; ++i)
          in->place<needaldrop_67>("n" + std::to_string(i + 1)).pos(-49 + 14 * i, 8);
        in->stop();
        return std::shared_ptr<rt::DisplayObject>(in);
      },
      2, 3);
  action(1, [this] { stop(); });
  action(2, [this] { stop(); });
  // The tray's pictures end at frame 3, so the scene hears of it only when nothing of the tray is
  // left in view.
  action(4, [this] {
    stop();
    tellScene(*this, [](Step_RT1& s) { s.afterTrayGone(); });
  });
}

needaldrop_67::needaldrop_67() {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  place("thorn", Look::rect(box(5, 18), thornBrown), 2, 2);
  action(1, [this] { stop(); });
  action(2, [this] {
    stop();
    tellScene(*this, [](Step_RT1& s) { s.afterNeedleDrop(); });
  });
}

Mc_bandageall_26::Mc_bandageall_26() {
  frames(2 + int(rt1::kBandageColors.size()));
  label(1, "blank");
  label(2, "default");
  mouseChildren = false;
  place("look", captioned(Look::round(box(34, 24), color::cream), "bandage", 8), 2, 2);
  // Colours follow the blank and plain frames: "bcolor_red" is frame 3 and "bcolor_hearts" is 14.
  int f = 3;
  for (const rt1::Choice& c : rt1::kBandageColors) {
    label(f, std::string(c.name));
    place("look", captioned(Look::round(box(34, 24), c.color), std::string(c.caption), 8), f, f);
    ++f;
  }
  for (int frame = 1; frame <= totalFrames(); ++frame)
    action(frame, [this, frame] {
      stop();
      // The bandage lies above its wound, so while blank it must leave presses to the wound; once
      // it shows, it takes them itself.
      mouseEnabled = frame != 1;
    });
}

Dustbin_RT1::Dustbin_RT1(bool front) {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  // The front part looks the same on both frames. The other part is the lid, which shifts up and
  // left and tilts by 40 degrees on frame 2.
  if (front) {
    place("look", captioned(Look::round({-30, -20, 60, 55}, binGreen), "bin", 11));
  } else {
    place("lid", Look::round({-34, -30, 68, 12}, 0x388E3C), 1, 1);
    place("lid", Look::round({-34, -30, 68, 12}, 0x388E3C), 2, 2).pose(Pose{-20, -20, 1, 1, -40});
  }
  stopAtEveryFrame(*this);
}

SprayStar_RT1::SprayStar_RT1() {
  frames(12);
  mouseEnabled = false;
  mouseChildren = false;
  place<Heart001flower_146>("flower", 2, 11)
      .at(2, Pose{0, 0, 0.4, 0.4})
      .at(11, Pose{0, -20, 1, 1, 0, 0.3});
  action(1, [this] { stop(); });
  // Going back to 1 leaves the burst ready to be played again; without it the clip would stay on
  // its empty last frame.
  action(12, [this] { gotoAndStop(1); });
}

Heart001flower_146::Heart001flower_146() {
  frames(7);
  // The pieces that come out at each frame.
  const std::vector<std::vector<int>> appear = {{1}, {2, 3}, {4}, {5}, {6, 7}, {8}, {9, 10}};
  for (int f = 1; f <= 7; ++f)
    for (int piece : appear[std::size_t(f - 1)]) {
      // Ten pieces at 36 degree steps make a full circle: fw1 is turned by 36 and fw10 by 360.
      // Each piece stays to frame 7 once it has come out.
      const double angle = piece * 36.0;
      place<FlowerPiece_RT1>("fw" + std::to_string(piece), f, 7).pose(Pose{0, 0, 1, 1, angle});
    }
  // The list is captured by copy because the actions run after the constructor's own list is gone.
  for (int f = 1; f <= 7; ++f)
    action(f, [this, f, appear] {
      if (f == 7) stop();
      // Read when the frame plays, not when the flower is built, so it follows the latest choice.
      // With no spray chosen, or a name the piece has no label for, the piece keeps its pink first
      // frame. Only the pieces new at this frame are set.
      const std::string& spray = Step_RT1::statics.sprayName;
      if (spray.empty()) return;
      for (int piece : appear[std::size_t(f - 1)])
        if (auto p = childAs<rt::Clip>("fw" + std::to_string(piece)); p && p->hasLabel(spray))
          p->gotoAndStop(spray);
    });
}

FlowerPiece_RT1::FlowerPiece_RT1() {
  frames(1 + int(rt1::kSprays.size()));
  mouseEnabled = false;
  // The petal lies from 12 to 34 above the origin, so turning the piece swings it round the
  // flower's centre and leaves the middle open.
  place("petal", Look::ellipse({-6, -34, 12, 22}, color::pink), 1, 1);
  int f = 2;
  for (const rt1::Choice& c : rt1::kSprays) {
    label(f, std::string(c.name));
    place("petal", Look::ellipse({-6, -34, 12, 22}, c.color), f, f);
    ++f;
  }
  stopAtEveryFrame(*this);
}
