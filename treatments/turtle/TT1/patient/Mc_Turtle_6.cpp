/*
 * Builds the turtle for the patient's poses, with the marks that the tools treat. Mc_Turtle_6
 * pairs each pose label with a factory for TurtlePose_TT1 or a longer class derived from it. The
 * base pose lays out the table, the caption, six parts with one target each, and the shell with
 * the remaining marks. The animated poses and the polish glow call Step_TT1 through tellScene at
 * fixed frames, and those calls move the treatment on.
 */
#include "treatments/turtle/TT1/patient/Mc_Turtle_6.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/PatientPoses.hpp"
#include "treatments/turtle/TT1/Step_TT1.hpp"
#include "treatments/turtle/TT1/patient/Layout_TT1.hpp"
#include "treatments/turtle/TT1/props/Props_TT1.hpp"

namespace {
using namespace art;
using namespace layout_tt1;
using rt::Look;

constexpr std::uint32_t skinGreen = 0x9CCC65;
constexpr std::uint32_t shellBrown = 0xA1887F;
constexpr std::uint32_t polished = 0xFFD54F;
constexpr std::uint32_t dustGrey = 0x8D8D8D;
constexpr std::uint32_t scratchRed = 0xD84315;
constexpr std::uint32_t woundRed = 0xC62828;

rt::Factory mark(Look look, bool filled = false) { return made<TurtleMark_TT1>(look, filled); }
rt::Factory dust() { return mark(captioned(Look::ellipse(box(34, 24), dustGrey), "dust", 9)); }
rt::Factory scratch() {
  return mark(captioned(Look::round(box(44, 14), scratchRed), "scratch", 8, color::white));
}

// A part of the turtle: its look and the targets it carries.
rt::Factory limb(Look look, const std::string& target, bool isDust) {
  // Captures by value because the factory runs later, when the loop variables that supplied the
  // look and the target name are gone.
  return [=] {
    auto c = rt::make<rt::Clip>();
    c->place("look", look);
    if (!target.empty()) c->place(target, isDust ? dust() : scratch());
    c->stop();
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

}  // namespace

// The look is placed on frame 1 alone, which leaves "blank" with nothing to draw. A plain mark has
// 2 frames with "blank" at 2; a hole has 3, with the tick at 2 and "blank" at 3. Callers should
// therefore go to the label and not to a number.
TurtleMark_TT1::TurtleMark_TT1(Look look, bool filledFrame) {
  mouseChildren = false;
  mouseEnabled = false;  // the turtle's marks take no presses: the tools look under the pointer
  frames(filledFrame ? 3 : 2);
  place("look", look, 1, 1);
  if (filledFrame) {
    place("look", captioned(Look::round(box(30, 30), shellBrown), "✓", 12), 2, 2);
    label(3, "blank");
  } else {
    label(2, "blank");
  }
  stopAtEveryFrame(*this);
}

Turtttlglowss_46::Turtttlglowss_46() {
  frames(END);
  mouseEnabled = false;
  mouseChildren = false;
  place("star1", captioned(Look::ellipse(box(60, 60), color::gold), "✨ shiny!", 12))
      .at(1, {-100, -40, 0.4, 0.4})
      .at(END, {100, -40, 1, 1, 0, 0.3});
  // A shell already polished comes back in every later pose without its glow.
  action(1, [this] {
    // Stopping at frame 1 also keeps the clip from reaching END, so a rebuilt pose does not call
    // afterPolish a second time.
    tellScene(*this, [this](Step_TT1& s) {
      if (s.polishStarGiven) {
        stop();
        visible = false;
      }
    });
  });
  action(END, [this] {
    stop();
    // Hidden before the scene is told, so the star is already gone when afterPolish runs.
    visible = false;
    tellScene(*this, [](Step_TT1& s) { s.afterPolish(); });
  });
}

TurtleShell_TT1::TurtleShell_TT1() {
  frames(2);
  place("look", Look::ellipse(box(260, 170), shellBrown), 1, 1);
  place("look", captioned(Look::ellipse(box(260, 170), polished), "shiny shell", 12), 2, 2);
  for (int i = 0; i < 3; ++i) {
    // The numbers go on from the limbs' d1 to d4: i = 0 gives d5 and i = 2 gives d7, while the
    // scratches start at sr1.
    place("d" + std::to_string(i + 5), dust()).pose(dustOnShell[i]);
    place("sr" + std::to_string(i + 1), scratch()).pose(scratches[i]);
  }
  for (int i = 0; i < 4; ++i) {
    const std::string n = std::to_string(i + 1);
    place("insp" + n,
          mark(captioned(Look::round(box(30, 30), 0x4E342E), "hole", 9, color::white), true))
        .pose(holes[i]);
    place("wound" + n,
          mark(captioned(Look::ellipse(box(32, 22), woundRed), "cut", 9, color::white)))
        .pose(wounds[i]);
    // Uses the wound's own pose, so bandage and cut share one centre and moving an entry in wounds
    // moves both.
    place("bandage" + n, made<Mc_bandageall_31>()).pose(wounds[i]);
  }
  // Placed on frame 2 only, so the glow belongs to the polished look and is absent from the plain
  // shell.
  place("glow", made<Turtttlglowss_46>(), 2, 2);
  stopAtEveryFrame(*this);
}

TurtlePose_TT1::TurtlePose_TT1(const std::string& caption, int total) {
  frames(total);
  place("table1", Look::round({-220, 95, 440, 40}, 0xBCAAA4, ""));
  place("caption", fittedCaption(Look::round(box(240, 24), color::white), "Turtle: " + caption, 13))
      .pos(0, -178);
  // Matched by index with parts in the layout header, so both lists must keep the same order:
  // hand1 gets d1, leg3 gets sr5 and the head, arm2, gets sr4. The second word is only a flag: any
  // text makes the target dust, an empty one makes it a scratch.
  const std::pair<const char*, const char*> targets[] = {
      {"d1", "dust"}, {"d2", "dust"}, {"d3", "dust"}, {"d4", "dust"}, {"sr5", ""}, {"sr4", ""}};
  for (int i = 0; i < 6; ++i) {
    const PartPlace& p = parts[i];
    const bool head = std::string(p.name) == "arm2";
    const Look look = head ? captioned(Look::ellipse(box(80, 64), skinGreen), "head", 10)
                           : Look::ellipse(box(70, 44), skinGreen);
    place(p.name, limb(look, targets[i].first, targets[i].second[0] != 0)).pose(p.at);
  }
  place<TurtleShell_TT1>("shell");
  // A one-frame pose stands still. Longer ones must keep playing, or the derived classes' actions
  // at frames 5, 13 and 15 would not be reached.
  if (total == 1) stop();
}

// Four of the seven poses are the plain one-frame turtle under different captions; "bodyin",
// "laugh" and "no" need their own classes because they call the scene as they play.
Mc_Turtle_6::Mc_Turtle_6() {
  const PatientPose poses[] = {
      {"normal", made<TurtlePose_TT1>(std::string("resting"), 1)},
      {"bodyin", made<Turtlebodyunder_50>()},
      {"bodyinnormal", made<TurtlePose_TT1>(std::string("scared, hides in its shell"), 1)},
      {"handmove", made<TurtlePose_TT1>(std::string("that tickles!"), 1)},
      {"laugh", made<Turtlelaugh_54>()},
      {"no", made<Turtleno_53>()},
      {"pain", made<TurtlePose_TT1>(std::string("ouch!"), 1)},
  };
  placePoses(*this, "inturtle", poses);
}

// The sound starts two frames ahead of the return to "normal", and the stop at 15 keeps the clip
// from going round again.
Turtlebodyunder_50::Turtlebodyunder_50() : TurtlePose_TT1("scared, hides in its shell", 15) {
  action(13, [this] { tellScene(*this, [](Step_TT1& s) { s.playEffects("legsout"); }); });
  action(15, [this] {
    stop();
    tellScene(*this, [](Step_TT1& s) { s.patientTo("normal"); });
  });
}

// Nothing stops this clip, so it repeats until the scene changes the pose. The bubble rises 15
// units, from -150 to -165, and starts again from the bottom.
Turtlelaugh_54::Turtlelaugh_54() : TurtlePose_TT1("laughs, happy", 10) {
  place("ha", captioned(Look::round(box(60, 26), color::white), "ha ha!", 12))
      .at(1, {90, -150})
      .at(10, {90, -165});
  action(5, [this] { tellScene(*this, [](Step_TT1& s) { s.afterLaugh(); }); });
}

// The bubble moves 10 units to the right by frame 5 and is back at its start by frame 10, so the
// repeat joins without a jump.
Turtleno_53::Turtleno_53() : TurtlePose_TT1("says no!", 10) {
  place("shake", captioned(Look::round(box(60, 26), color::white), "no no!", 12))
      .at(1, {-90, -150})
      .at(5, {-80, -150})
      .at(10, {-90, -150});
  action(5, [this] { tellScene(*this, [](Step_TT1& s) { s.afterNo(); }); });
}
