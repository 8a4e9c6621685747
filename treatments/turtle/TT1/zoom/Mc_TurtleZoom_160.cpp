/*
 * Builds the close-up panel with its two puzzles, the shell with four holes and the leg bone with
 * its breaks. The outer clip handles opening and closing by its frames, while the inner one holds
 * a puzzle on each of its two frames. When the panel reaches its open frame, it has the scene set
 * the marks, pieces and breaks to match the progress so far. At the end of closing it hands
 * control back through zoomPanel.
 */
#include "treatments/turtle/TT1/zoom/Mc_TurtleZoom_160.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/turtle/TT1/Step_TT1.hpp"
#include "treatments/turtle/TT1/patient/Layout_TT1.hpp"
#include "treatments/turtle/TT1/patient/Mc_Turtle_6.hpp"
#include "treatments/turtle/TT1/props/Props_TT1.hpp"
#include "treatments/turtle/TT1/sound/SoundController_TT1.hpp"

namespace {
using namespace art;
using rt::Look;

constexpr std::uint32_t shellBrown = 0xA1887F;
constexpr std::uint32_t pieceBrown = 0x6D4C41;
constexpr std::uint32_t boneWhite = 0xFFF8E1;

// The close-up of the shell, at twice the patient's size, with its copies of the patient's
// marks on the shell and the four holes.
rt::Factory closeUpShell() {
  return [] {
    auto s = rt::make<rt::Clip>();
    s->place("look", captioned(Look::ellipse(box(380, 250), shellBrown), "", 12));
    // Only the offsets grow, by 1.5; the marks keep the size they are given here. The wound at
    // (-100, 30) lands at (-150, 45).
    auto twice = [](rt::Pose p) { return rt::Pose{p.x * 1.5, p.y * 1.5}; };
    using namespace layout_tt1;
    for (int i = 0; i < 3; ++i) {
      s->place("d" + std::to_string(i + 5),
               made<TurtleMark_TT1>(captioned(Look::ellipse(box(34, 24), 0x8D8D8D), "dust", 9)))
          .pose(twice(dustOnShell[i]));
      s->place("sr" + std::to_string(i + 1),
               made<TurtleMark_TT1>(
                   captioned(Look::round(box(44, 14), 0xD84315), "scratch", 8, color::white)))
          .pose(twice(scratches[i]));
    }
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i + 1);
      s->place("wound" + n, made<TurtleMark_TT1>(captioned(Look::ellipse(box(32, 22), 0xC62828),
                                                           "cut", 9, color::white)))
          .pose(twice(wounds[i]));
      // Starts blank; setZoomVisibility then sends it to the label kept in Cbandage for the same
      // wound.
      s->place("zbandage" + n, made<Mc_bandageall_31>()).pose(twice(wounds[i]));
    }
    // The holes do not use the patient's layout. They are larger and stand in a row 70 apart,
    // centred on the shell: x = -105, -35, 35 and 105.
    for (int i = 0; i < 4; ++i)
      s->place("insp" + std::to_string(i + 1),
               made<TurtleMark_TT1>(captioned(Look::round(box(50, 44), 0x3E2723),
                                              "hole " + std::to_string(i + 1), 10, color::white),
                                    true))
          .pos(-105 + 70.0 * i, 0);
    s->mouseEnabled = false;
    s->stop();
    return std::shared_ptr<rt::DisplayObject>(s);
  };
}

}  // namespace

// The look covers the frames before "blank": 1 and 2 for a shell piece, 1 alone for a bone. Frame
// 2 therefore means still offered for a piece but gone for a bone, and code that sets frames by
// number must know which it has.
ZoomPiece_TT1::ZoomPiece_TT1(std::string caption, std::uint32_t fill, double w, double h,
                             bool bone) {
  const int gone = bone ? 2 : 3;
  frames(gone);
  label(gone, "blank");
  mouseChildren = false;
  place("look", captioned(Look::round(box(w, h), fill), caption, 10, color::white), 1, gone - 1);
  stopAtEveryFrame(*this);
}

// A fresh break stands at frame 1, already joined, so setZoomVisibility has to move it to 2 before
// the puzzle can be played.
ZoomBreak_TT1::ZoomBreak_TT1(int n) {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  const std::string k = std::to_string(n);
  place("look", captioned(Look::round(box(60, 34), boneWhite), "bone " + k + " ✓", 10), 1, 1);
  place("look", captioned(Look::round(box(60, 34), 0xFFCDD2), "break " + k, 10), 2, 2);
  stopAtEveryFrame(*this);
}

// The two labels are the same words as zoomSubject, and zoomShows compares them, so a change to
// one needs the same change in the other.
TurtleZoomInside_TT1::TurtleZoomInside_TT1() {
  frames(2);
  label(1, "magnifier");
  label(2, "gauzeband");
  // The shell puzzle: the close-up shell on the left, the pieces in a column on the right.
  place("title", text("Put each piece in its hole", {200, 84, 400, 24}, {15}), 1, 1);
  place("shell", closeUpShell(), 1, 1).pos(345, 260);
  // The pieces stand 62 apart: the first at y = 140, the fourth at 326.
  for (int i = 0; i < Step_TT1::SHELL_PIECES; ++i)
    place("sp" + std::to_string(i + 1),
          made<ZoomPiece_TT1>("piece " + std::to_string(i + 1), pieceBrown, 56, 44, false), 1, 1)
        .pos(575, 140 + 62.0 * i);
  // The bone puzzle: the leg bone's breaks in a row, the bones in a column on the right.
  place("title", text("Join the broken bones", {200, 84, 400, 24}, {15}), 2, 2);
  place("leg", captioned(Look::round({170, 230, 360, 60}, 0xFFE0B2), "", 10), 2, 2);
  // Breaks alternate above and below the leg so that neighbours do not crowd: i = 0 is at (205,
  // 225), i = 1 at (263, 295). The bones stand 45 apart in the right-hand column.
  for (int i = 0; i < Step_TT1::BONES; ++i) {
    const std::string n = std::to_string(i + 1);
    place("inbone" + n, made<ZoomBreak_TT1>(i + 1), 2, 2)
        .pos(205 + 58.0 * i, i % 2 == 0 ? 225 : 295);
    place("bone" + n, made<ZoomPiece_TT1>("bone " + n, 0x8D6E63, 56, 34, true), 2, 2)
        .pos(575, 140 + 45.0 * i);
  }
  stopAtEveryFrame(*this);
}

Mc_TurtleZoom_160::Mc_TurtleZoom_160() {
  frames(CLOSED_END);
  label(OPEN, "end");
  label(3, "goback");
  label(CLOSED_END, "zoomEnd");
  place("shade", panelShade(), 2, 6);
  place("frame", Look::round({150, 70, 500, 350}, color::panel), 2, 6)
      .at(3, {0, 0})
      .at(ICON_BACK, {100, 60, 0.7, 0.7});
  // Stays in place from opening to frame 6, so the puzzle's state can still be read while the
  // panel closes. On frame 7 it is gone.
  place<TurtleZoomInside_TT1>("inpanel", 2, 6);
  place("btnPanelClose", button(Look::round(box(44, 44), color::red, "X")), 2, 6).pos(630, 92);
  action(1, [this] { stop(); });
  // The stop holds the panel open until something plays it on. setZoomVisibility comes before
  // opened, so the puzzle is already set up when zoomPanel takes over.
  action(OPEN, [this] {
    stop();
    tellScene(*this, [](Step_TT1& s) {
      s.stopSound(SoundController_TT1::SOUND_WRITE);
      s.setZoomVisibility();
      s.GameState_T = "zoomScreen";
      s.armGlow(5);
      s.zoomPanel.opened(s);
    });
  });
  // Runs on the last frame that still has the inner panel, which zoomShows needs in order to tell
  // the tools apart. There is no stop, so the clip goes on to its closed end.
  action(ICON_BACK, [this] {
    tellScene(*this, [](Step_TT1& s) {
      const std::string icon = s.zoomShows("gauzeband") ? "gauzeband" : "magnifier";
      if (auto i = s.iconOf(icon)) i->visible = true;
    });
  });
  // The inner panel is no longer there, so what follows the closing has to go by zoomSubject and
  // the scene's own flags.
  action(CLOSED_END, [this] {
    stop();
    tellScene(*this, [](Step_TT1& s) { s.zoomPanel.closed(s); });
  });
}
