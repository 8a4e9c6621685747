/*
 * Builds the patient as nested clips: a frame of the bed holds a pose, a pose places the six
 * parts, and a part places the targets whose layout rows name it. A treated target stays in place
 * and is hidden by its "blank" frame. Since a new pose starts with untreated targets, each bed
 * frame asks the scene to restore them, and the animated poses report their progress through
 * tellScene.
 */
#include "treatments/turtle/TT2/patient/Mc_turtlebed_6.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/turtle/TT2/Step_TT2.hpp"
#include "treatments/turtle/TT2/patient/Layout_TT2.hpp"

namespace {
using namespace art;
using namespace layout_tt2;
using rt::Look;

constexpr std::uint32_t skin = 0x9CCC65;
constexpr std::uint32_t shellBrown = 0xA1887F;

// Each kind of target as a child sees it: a small captioned shape.
rt::Factory spot(std::uint32_t fill, const char* caption) {
  return made<TurtleSpot_TT2>(fittedCaption(Look::ellipse(box(32, 22), fill), caption, 9));
}
rt::Factory dustSpot() { return spot(0x8D8D8D, "dust"); }
rt::Factory thorn() {
  return made<TurtleSpot_TT2>(
      captioned(Look::round(box(30, 22), 0x33691E), "thorn", 8, color::white));
}
rt::Factory splinter() {
  return made<TurtleSpot_TT2>(captioned(Look::round(box(30, 22), 0x80DEEA), "glass", 8));
}
rt::Factory sore() { return spot(0xF06292, "sore"); }
rt::Factory scrape() { return spot(0xBA68C8, "scrape"); }

// A part of the turtle with the targets it carries, drawn under them in layer order: sores and
// scrapes, then the thorns and splinters over them, then the dust, then the cuts.
rt::Factory part(const PartPlace& p, bool happyFace) {
  const std::string name = p.name;
  // The factory copies the name, the place and the face, so it can run after this function has
  // returned; each run makes a new clip with new targets.
  return [name, p, happyFace] {
    auto c = rt::make<rt::Clip>();
    const bool shell = name == "shell";
    c->place("look", Look::ellipse(box(p.w, p.h), shell ? shellBrown : skin));
    if (name == "head") {
      c->place("eyeLeft", Look::ellipse(box(10, happyFace ? 5 : 10), color::ink)).pos(-18, -6);
      c->place("eyeRight", Look::ellipse(box(10, happyFace ? 5 : 10), color::ink)).pos(18, -6);
      c->place("mouthLine", Look::round(box(26, 5), 0x5D4037)).pose(mouth);
    }
    // The number in a sore's name is its thorn's row plus one, and both take the same place: bsp1
    // lies on hand1 under n1, bsp4 on the shell at (-68, -18) under n4. Reordering the thorn rows
    // would break that pairing.
    for (int i = 0; i < 4; ++i)
      if (name == thorns[i].part)
        c->place("bsp" + std::to_string(i + 1), sore()).pose(thorns[i].at);
    // Just the first two splinter rows have a scrape, so glbsp1 goes to hand2 and glbsp2 to the
    // shell at (-30, -60).
    for (int i = 0; i < 2; ++i)
      if (name == splinters[i].part)
        c->place("glbsp" + std::to_string(i + 1), scrape()).pose(splinters[i].at);
    for (const TargetPlace& t : thorns)
      if (name == t.part) c->place(t.name, thorn()).pose(t.at);
    for (const TargetPlace& t : splinters)
      if (name == t.part) c->place(t.name, splinter()).pose(t.at);
    for (const TargetPlace& t : dust)
      if (name == t.part) c->place(t.name, dustSpot()).pose(t.at);
    if (shell)
      for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        c->place("cut" + n, made<TurtleCut_TT2>()).pose(cuts[i]);
        c->place("bandage" + n, made<BandageOnPatient>(bandageWidth, bandageHeight, 9.0))
            .pose(cuts[i]);
      }
    c->stop();
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

}  // namespace

TurtleSpot_TT2::TurtleSpot_TT2(Look look) {
  frames(2);
  label(2, "blank");
  // The look spans frame 1 alone, so frame 2 draws nothing and uncovers what was placed under the
  // spot: a thorn sent there shows its sore.
  place("look", std::move(look), 1, 1);
  mouseEnabled = false;
  mouseChildren = false;
  stopAtEveryFrame(*this);
}

TurtleCut_TT2::TurtleCut_TT2() {
  frames(3);
  label(2, "stich");
  label(3, "blank");
  place("look", captioned(Look::round(box(60, 18), 0xC62828), "cut", 9, color::white), 1, 1);
  place("look", captioned(Look::round(box(60, 18), 0xFFCDD2), "stitched", 9), 2, 2);
  mouseEnabled = false;
  mouseChildren = false;
  stopAtEveryFrame(*this);
}

// The layout table lists the shell first, so the drawing order comes from the name list in the
// loop instead, and each name is looked up in the table. A part missing from that list would not
// be drawn.
TurtlePose_TT2::TurtlePose_TT2(const std::string& caption, int total, bool happyFace) {
  frames(total);
  place("table1", Look::round({-240, 110, 480, 30}, 0xBCAAA4));
  // The flippers and legs first, the shell over their roots, the head on top.
  for (const char* name : {"hand1", "hand2", "leg1", "leg2", "shell", "head"})
    for (const PartPlace& p : parts)
      if (std::string(name) == p.name) place(p.name, part(p, happyFace)).pose(p.at);
  place("caption", fittedCaption(Look::round(box(210, 26), color::white), caption, 13))
      .pos(185, -140);
  // A pose of one frame has nothing to play; a longer one runs on and must stop itself in an
  // action if it should not loop.
  if (total == 1) stop();
}

tortoiseup_47::tortoiseup_47() : TurtlePose_TT2("Turtle: ouch! legs up", 10) {
  place("ouch", captioned(Look::round(box(60, 26), color::white), "ouch!", 12))
      .at(1, {-150, -140})
      .at(10, {-150, -160});
  action(10, [this] {
    stop();
    tellScene(*this, [](Step_TT2& s) { s.patientTo("sad"); });
  });
}

tortoisehappy_49::tortoisehappy_49() : TurtlePose_TT2("Turtle: happy", 10, true) {
  place("ha", captioned(Look::round(box(60, 26), color::white), "ha ha!", 12))
      .at(1, {-150, -140})
      .at(10, {-150, -160});
  action(5, [this] { tellScene(*this, [](Step_TT2& s) { s.afterLaugh(); }); });
}

tortoiseCapsule_50::tortoiseCapsule_50() : TurtlePose_TT2("Turtle: eating the capsule", END) {
  // The capsule ends at the mouth: the head's centre at -128 plus the mouth's -22 gives -150.
  place("capsule", captioned(Look::round(box(30, 14), 0xFF7043), "", 8))
      .at(1, {0, -165})
      .at(END, {0, -150, 0.4, 0.4});
  action(2, [this] { tellScene(*this, [](Step_TT2& s) { s.afterEatCapsuleNew(); }); });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_TT2& s) { s.afterEatCapsule(); });
  });
}

Mc_turtlebed_6::Mc_turtlebed_6() {
  struct PoseRow {
    const char* label;
    rt::Factory clip;
  };
  const PoseRow poses[] = {
      {"shaking", made<TurtlePose_TT2>(std::string("Turtle: shaking, it hurts"), 1, false)},
      {"legup", made<tortoiseup_47>()},
      {"normal", made<TurtlePose_TT2>(std::string("Turtle: resting"), 1, false)},
      {"sad", made<TurtlePose_TT2>(std::string("Turtle: feeling poorly"), 1, false)},
      {"happy", made<tortoisehappy_49>()},
      {"eatcapsule", made<tortoiseCapsule_50>()},
  };
  // A row's index plus one is its frame, so "shaking" is 1 and "eatcapsule" is 6; a new row
  // lengthens the clip by itself.
  const int total = int(std::size(poses));
  frames(total);
  for (int f = 1; f <= total; ++f) {
    label(f, poses[f - 1].label);
    place("inturtle", poses[f - 1].clip, f, f);
    action(f, [this] {
      stop();
      tellScene(*this, [](Step_TT2& s) { s.setVisibility(); });
    });
  }
}
