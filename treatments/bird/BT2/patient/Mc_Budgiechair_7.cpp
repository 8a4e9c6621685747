/*
 * Draws the budgie and lets its animations drive the treatment. Each pose is put together from one
 * figure cut into body, wings and head, so that the dust and the bandage sit on the part they
 * belong to. A timed pose reports to the scene from a frame action, and the scene answers with the
 * next pose: the scanner comes down, the scan loops until it is lifted, the scanner goes back, and
 * afterScan puts the budgie to sleep. The poses are built afresh, so finished work is kept in the
 * scene and put back by setVisibility whenever a pose frame is reached.
 */
#include "treatments/bird/BT2/patient/Mc_Budgiechair_7.hpp"

#include <algorithm>

#include "shell/art/Placeholder.hpp"
#include "treatments/bird/BT2/Step_BT2.hpp"
#include "treatments/bird/BT2/patient/Layout_BT2.hpp"
#include "treatments/bird/BT2/sound/SoundController_BT2.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/framework/art/PatientPoses.hpp"

namespace {
using namespace art;
using namespace layout_bt2;
using rt::Look;

constexpr std::uint32_t dustGrey = 0x9E9E9E;
constexpr std::uint32_t scannerGrey = 0xB0BEC5;

// A drawing that lets presses through to what lies under it.
rt::Factory seeThrough(rt::Factory make) {
  // mouseEnabled covers the object alone; a container's children would still take presses, so
  // theirs are turned off as well.
  return [make = std::move(make)] {
    auto o = make();
    o->mouseEnabled = false;
    if (auto* c = dynamic_cast<rt::Container*>(o.get())) c->mouseChildren = false;
    return o;
  };
}

// The figure's parts of one piece of the bird, by their names.
enum class Piece { Body, WingLeft, WingRight, Head };
// A name not listed counts as part of the head. A new body part in the figure must be added here,
// or it would move to the head piece and be missing from the three scanner poses, which have no
// head.
Piece pieceOf(const std::string& part) {
  if (part == "wingLeft") return Piece::WingLeft;
  if (part == "wingRight") return Piece::WingRight;
  for (const char* p : {"tail", "footLeft", "footRight", "body", "belly"})
    if (part == p) return Piece::Body;
  return Piece::Head;
}
std::vector<Part> piece(Piece which, BudgieMood mood) {
  std::vector<Part> out;
  for (Part& p : budgieFigure(mood, birdWidth))
    if (pieceOf(p.name) == which) out.push_back(std::move(p));
  return out;
}

// A part of the pose (a wing, the body) with the dust spots it carries, numbered from `first`.
rt::Factory partWithDust(Piece which, BudgieMood mood, int first, int last) {
  return [=] {
    auto c = rt::make<rt::Clip>();
    c->place("look", seeThrough(picture(piece(which, mood))));
    for (int i = first; i <= last; ++i) {
      const std::string name = "dust" + std::to_string(i);
      // Odd spots fade over 5 frames and even ones over 4, so neighbours do not vanish in step.
      // The table starts at 0: "dust16" is even and sits at dust[15], (64, -20) on the right wing.
      if (i % 2)
        c->place<ghfgh_12>(name).pose(dust[i - 1]);
      else
        c->place<xfghcgmcopy3_17>(name).pose(dust[i - 1]);
    }
    c->mouseEnabled = false;
    c->mouseChildren = false;
    c->stop();
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

rt::Look bubble(const std::string& words) {
  return captioned(Look::round(box(84, 28), color::white), words, 12);
}

// The head scanner, a dome over where the head is.
rt::Factory scanner(bool lightOn) {
  return seeThrough(shape(
      captioned(Look::round(box(130, 104), lightOn ? 0xCFD8DC : scannerGrey), "scanner", 12)));
}
}  // namespace

// ---- The dust ----

DustSpot_BT2::DustSpot_BT2(int fadeFrames) {
  // A fade of 5 makes 6 frames: 1 waits, 2 to 5 fade, 5 reports and 6 is "blank".
  frames(fadeFrames + 1);
  label(fadeFrames + 1, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(Look::ellipse(box(24, 18), dustGrey), "dust", 7), 1, fadeFrames)
      .at(1, {0, 0})
      .at(fadeFrames, {0, 0, 1.5, 1.5, 0, 0.15});
  action(1, [this] { stop(); });
  // The name is read when the action runs, because place() has not yet named the spot while this
  // constructor runs. afterDustRemove takes the spot's number from it.
  action(fadeFrames, [this] {
    stop();
    tellScene(*this, [this](Step_BT2& s) { s.afterDustRemove(name); });
  });
  action(fadeFrames + 1, [this] { stop(); });
}

// ---- The head and its bandage ----

sdszcfs_24::sdszcfs_24() {
  frames(END);
  // The clip itself takes no press, but `inb` still does: it is the one child here not made
  // see-through.
  mouseEnabled = false;
  place(
      "inb",
      [] {
        auto inb = rt::make<rt::Clip>();
        placeBandageLooks(*inb, 1, 96, 22, 9);
        inb->mouseChildren = false;
        inb->gotoAndStop("default");
        return std::shared_ptr<rt::DisplayObject>(inb);
      },
      1, 1);
  // Cut: the two ends fall away while the scissors snip.
  place("snip", seeThrough(shape(captioned(Look::round(box(60, 22), 0xFFFFFF), "snip!", 11))), 2,
        END - 1)
      .at(2, {60, -20})
      .at(END - 1, {60, -40, 1, 1, 0, 0.3});
  // The left end goes from x -24 to -60 and turns by -30, and the right end mirrors it; both drop
  // by 90 and are fully faded at frame 12.
  for (const int side : {-1, 1})
    place(side < 0 ? "endLeft" : "endRight", seeThrough(shape(Look::round(box(46, 20), 0xFFF3E0))),
          2, END - 1)
        .at(2, {24.0 * side, 0})
        .at(END - 1, {60.0 * side, 90, 1, 1, 30.0 * side, 0});
  action(1, [this] { stop(); });
  // Nothing is placed on frame 13, so the head already looks bare when the scene hears of the cut.
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_BT2& s) {
      s.stopSound(SoundController_BT2::SOUND_SCISSOR);
      s.afterScissor();
    });
  });
}

BudgieHead_BT2::BudgieHead_BT2(BudgieMood mood) {
  frames(2);
  mouseEnabled = false;  // only the bandage on it takes presses
  place("look", seeThrough(picture(piece(Piece::Head, mood))));
  // The head's centre is at y -97, so the bandage lies at -123, across the upper part of the head.
  place<sdszcfs_24>("bandage1", 2, 2).pos(head.x, head.y - 26);
  stopAtEveryFrame(*this);
}

// ---- The poses ----

BudgiePose_BT2::BudgiePose_BT2(const std::string& caption, int total, BudgieMood mood,
                               bool withHead) {
  frames(total);
  mouseEnabled = false;
  // The three ranges, 3 to 15, 1 to 2 and 16 to 17, must cover each number once: the brushing ends
  // only when all seventeen spots have reported.
  place("body", partWithDust(Piece::Body, mood, 3, 15));
  place("wing1", partWithDust(Piece::WingLeft, mood, 1, 2));
  place("wing2", partWithDust(Piece::WingRight, mood, 16, 17));
  if (withHead) place("head", made<BudgieHead_BT2>(mood));
  place("caption", seeThrough(shape(fittedCaption(Look::round(box(300, 24), color::white),
                                                  "Budgie: " + caption, 13))))
      .pos(0, -178);
  // A longer pose plays and starts over unless one of its own actions stops it.
  if (total == 1) stop();
}

Budgiechairlaugh_60::Budgiechairlaugh_60()
    : BudgiePose_BT2("laughing", 10, BudgieMood::Happy, true) {
  place("ha", seeThrough(shape(bubble("ha ha!")))).at(1, {95, -130}).at(10, {95, -145});
  // Nothing stops the laugh, so it goes on until the scene chooses another pose.
  action(9, [this] { tellScene(*this, [](Step_BT2& s) { s.afterLaugh(); }); });
}

Budgiechairscandown_32::Budgiechairscandown_32()
    : BudgiePose_BT2("head scan", 3, BudgieMood::Poorly, false) {
  place("scanner", scanner(false)).at(1, {head.x, head.y - 70}).at(3, {head.x, head.y});
  // Stopped first, so that the scanner does not come down a second time. The buzzer started here
  // sounds until liftScanner stops it.
  action(3, [this] {
    stop();
    tellScene(*this, [](Step_BT2& s) {
      s.playEffects("buzzer");
      s.patientTo("scanhead");
    });
  });
}

// The same scanner is placed dark on 1 to 4 and lit on 5 to 8, so its light blinks as the pose
// loops. The loop has no end of its own; liftScanner leads out of it.
Budgiechairscan_42::Budgiechairscan_42()
    : BudgiePose_BT2("tap my head to stop the scan", 8, BudgieMood::Poorly, false) {
  place("scanner", scanner(false), 1, 4).pose(head);
  place("scanner", scanner(true), 5, 8).pose(head);
  action(7, [this] { tellScene(*this, [](Step_BT2& s) { s.startScan(); }); });
}

Budgiechairscandowngoback_41::Budgiechairscandowngoback_41()
    : BudgiePose_BT2("head scan done", 3, BudgieMood::Poorly, false) {
  place("scanner", scanner(false)).at(1, {head.x, head.y}).at(3, {head.x, head.y - 70});
  action(3, [this] {
    stop();
    tellScene(*this, [](Step_BT2& s) { s.afterScan(); });
  });
}

Budgiechairsho0ck_43::Budgiechairsho0ck_43()
    : BudgiePose_BT2("tap for a shock", END, BudgieMood::Squeezed, true) {
  // The flashes start at 2, 6, 10 and so on up to 30 and last two frames each. The last is cut to
  // frame 30 alone, so that 31, where the pose rests between shocks, shows none.
  for (int f = 2; f < END; f += 4)
    place("zap", seeThrough(shape(captioned(Look::ellipse(box(150, 150), 0xFFEB3B), "bzzt!", 14))),
          f, std::min(f + 1, END - 1))
        .pose({0, -30, 1, 1, 0, 0.55});
  action(1, [this] { stop(); });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_BT2& s) { s.afterShock(); });
  });
}

Budgiechaireat_59::Budgiechaireat_59() : BudgiePose_BT2("eating", END, BudgieMood::Happy, true) {
  place("nom", seeThrough(shape(bubble("yum yum!")))).at(1, {-95, -130}).at(END, {-95, -145});
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_BT2& s) { s.afterEat(); });
  });
}

Mc_Budgiechair_7::Mc_Budgiechair_7() {
  // The order gives the frame numbers: "normal" is 1, "scannergoback" 6, "shock" 7 and "eat" 8.
  // The test for f >= 6 below relies on it, so a pose put in earlier shifts what that test means.
  const PatientPose poses[] = {
      {"normal", made<BudgiePose_BT2>(std::string("feeling poorly"), 1, BudgieMood::Poorly, true)},
      {"happy", made<Budgiechairlaugh_60>()},
      {"sleep", made<BudgiePose_BT2>(std::string("sleeping"), 1, BudgieMood::Squeezed, true)},
      {"scannercome", made<Budgiechairscandown_32>()},
      {"scanhead", made<Budgiechairscan_42>()},
      {"scannergoback", made<Budgiechairscandowngoback_41>()},
      {"shock", made<Budgiechairsho0ck_43>()},
      {"eat", made<Budgiechaireat_59>()},
  };
  frames(int(std::size(poses)));
  place("perch", seeThrough(shape(Look::round({-110, 92, 220, 14}, 0x8D6E63))));
  // Centred at y -30 and 300 high, it reaches from -180 to 120, from above the head to below the
  // perch.
  place("hit", hitArea(190, 300)).pos(0, -30);
  place("headspot", seeThrough(shape(hitArea(10, 10)))).pose(head);
  placePoses(*this, "inbird", poses, [](TreatmentStep& s, int f) {
    // The scanner lifting, the shock and the meal end the heavy breathing.
    if (f >= 6) s.stopSound(SoundController_BT2::SOUND_BREATH);
    // A fresh pose starts with all its dust on and its head bare, so this has to run for each
    // pose, not just once.
    s.setVisibility();
  });
}
