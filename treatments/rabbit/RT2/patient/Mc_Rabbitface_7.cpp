/*
 * Builds the rabbit on the scene, with the small mouth in which the progress of the treatment
 * shows. The face has one frame for each pose, and the clip on that frame holds the head and a
 * mouth of its own. A new mouth starts with its germs, carrot pieces, cavities and dirt in place,
 * so frame actions on the face and on the mouth call the scene's setVisibility to bring it up to
 * date. Small parts rest on the frame they are sent to; longer clips run on and report to the
 * scene from a frame action.
 */
#include "treatments/rabbit/RT2/patient/Mc_Rabbitface_7.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT2/Step_RT2.hpp"
#include "treatments/rabbit/RT2/props/Layout_RT2.hpp"

namespace {
using namespace art;
using namespace layout_rt2;
using rt::Look;

// The close-up's source repeats these colours, so a change here needs the same change there if
// both views are to show the same teeth.
constexpr std::uint32_t gum = 0xC2185B;
constexpr std::uint32_t germGreen = 0x7CB342;
constexpr std::uint32_t carrot = 0xFF9800;
constexpr std::uint32_t leaf = 0x66BB6A;
constexpr std::uint32_t cavity = 0x4E342E;
constexpr std::uint32_t dust = 0x8D6E63;
constexpr std::uint32_t foam = 0xFFFFFF;
constexpr std::uint32_t water = 0x4FC3F7;

struct PoseRow {
  const char* label;
  rt::Factory clip;
};

// The row order sets the frame numbers: "normal" is row 0 and so frame 1, where a new face starts.
// A new row gets its frame and label from the constructor's loop.
const PoseRow kPoses[] = {
    {"normal", made<RabbitPose_RT2>(RabbitMood::Calm, std::string("Rabbit: resting"), 1, 0.0)},
    {"shaking", made<RabbitShake_RT2>()},
    {"no", made<Rbbitteethno_73>()},
    {"laugh", made<RabbitLaugh_RT2>()},
    {"pain", made<Rbbitteethremoveexp_72>()},
};

// Turns a close-up spot into the mouth's own coordinates, measured from the centre of the teeth at
// half size: germ g1 at (241, 235) becomes ((241 - 400) * 0.5, 0) = (-79.5, 0).
rt::Point mouthSpot(Spot z) {
  const Spot m = inMouth(z);
  return {m.x, m.y};
}
}  // namespace

Mc_Rabbitface_7::Mc_Rabbitface_7() {
  const int total = int(std::size(kPoses));
  frames(total);
  for (int f = 1; f <= total; ++f) {
    label(f, kPoses[f - 1].label);
    // Every pose uses the same child name on its own single frame, so a path through "inrabbit"
    // works whichever pose is showing.
    place("inrabbit", kPoses[f - 1].clip, f, f);
    // The mouth's own frame actions make the same call, so setVisibility can run more than once
    // for one change of pose.
    action(f, [this] {
      stop();
      tellScene(*this, [](Step_RT2& s) { s.setVisibility(); });
    });
  }
}

RabbitPose_RT2::RabbitPose_RT2(RabbitMood mood, const std::string& caption, int total,
                               double shake) {
  frames(total);
  mouseChildren = false;
  auto& head = place("figure", picture(rabbitHead(mood, 300)));
  auto& mouthClip = place<RabbitteethPopupcopy_15>("mouth");
  // The head is this clip's origin, so the mouth sits at the difference of their scene positions:
  // 290 - 232 = 58 below it.
  const double mouthY = kMouth.y - kRabbit.y;
  head.pos(0, 0);
  mouthClip.pos(0, mouthY);
  if (shake != 0)
    for (int f = 1; f <= total; ++f) {
      // Odd frames go left and even ones right, so a shake of 2 gives -2, 2, -2 and so on. Head
      // and mouth take the same offset to stay together; the caption keeps still.
      const double dx = (f % 2 == 0) ? shake : -shake;
      head.at(f, {dx, 0});
      mouthClip.at(f, {dx, mouthY});
    }
  place("caption", captioned(Look::round(box(200, 24), color::white), caption, 13)).pos(0, 138);
}

RabbitShake_RT2::RabbitShake_RT2()
    : RabbitPose_RT2(RabbitMood::Worried, "Rabbit: my teeth hurt", 6, 2) {}

Rbbitteethno_73::Rbbitteethno_73() : RabbitPose_RT2(RabbitMood::Worried, "Rabbit: no, no!", 10, 8) {
  // Nothing stops this clip, so it loops and afterNo is called again on each pass.
  action(7, [this] { tellScene(*this, [](Step_RT2& s) { s.afterNo(); }); });
}

Rbbitteethremoveexp_72::Rbbitteethremoveexp_72()
    : RabbitPose_RT2(RabbitMood::Squeezed, "Rabbit: ouch!", 10) {
  action(10, [this] {
    // Stopping first keeps the clip from looping and asking for the calm pose a second time.
    stop();
    tellScene(*this, [](Step_RT2& s) { s.patientTo("normal"); });
  });
}

RabbitLaugh_RT2::RabbitLaugh_RT2() : RabbitPose_RT2(RabbitMood::Happy, "Rabbit: ha ha!", 10, 3) {
  action(7, [this] { tellScene(*this, [](Step_RT2& s) { s.afterLaugh(); }); });
}

// ---- The mouth ----

MouthBit_RT2::MouthBit_RT2(rt::Look look) {
  frames(2);
  label(2, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  // The picture covers frame 1 only, which is what makes "blank" an empty frame.
  place("look", std::move(look), 1, 1);
  stopAtEveryFrame(*this);
}

// Draws both rows around the clip's own origin at scale k, so that one class serves both views.
// The first upper tooth lies at (-185, -55) for k = 1 and at (-92.5, -27.5) for k = 0.5.
Teeth_RT2::Teeth_RT2(double k) {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  for (int f = 1; f <= 2; ++f) {
    const std::uint32_t fill = f == 1 ? 0xFFF59D : color::white;
    for (int i = 0; i < 8; ++i) {
      const double x = (kToothX0 + kToothStep * i - kZoomTeeth.x) * k;
      place("upper" + std::to_string(i), Look::round(box(44 * k, 70 * k), fill), f, f)
          .pos(x, (kUpperY - kZoomTeeth.y) * k);
      place("lower" + std::to_string(i), Look::round(box(44 * k, 70 * k), fill), f, f)
          .pos(x, (kLowerY - kZoomTeeth.y) * k);
    }
  }
  // The stains the polisher takes off, under the second, fourth and sixth areas.
  const int stainAreas[] = {1, 3, 5};
  // Stains have no frame range, so they outlast the change from yellow to white teeth. Each lies
  // 12 * k below the centre of its area.
  for (int i = 0; i < 3; ++i) {
    const Spot a = kAreas[std::size_t(stainAreas[i])];
    place("stain" + std::to_string(i + 1), Look::ellipse(box(40 * k, 22 * k), 0xBCAAA4))
        .pos((a.x - kZoomTeeth.x) * k, (a.y - kZoomTeeth.y) * k + 12 * k);
  }
  stopAtEveryFrame(*this);
}

mc_foam_60::mc_foam_60() {
  frames(3);
  mouseChildren = false;
  place("look", Look::ellipse(box(20, 12), foam), 2, 2);
  // The inner clip exists only on frame 3, so a foam must be there before its `inf` can be sent to
  // 2.
  place(
      "inf",
      [] {
        auto inf = rt::make<rt::Clip>();
        inf->frames(2);
        inf->place("look", captioned(Look::ellipse(box(54, 30), foam), "foam", 9), 1, 1);
        inf->place("look", Look::ellipse(box(12, 8), 0xE1F5FE), 2, 2);
        stopAtEveryFrame(*inf);
        return std::shared_ptr<rt::DisplayObject>(inf);
      },
      3, 3);
  stopAtEveryFrame(*this);
}

MouthWater_RT2::MouthWater_RT2() {
  frames(10);
  label(5, "full");
  label(6, "remove");
  label(10, "gone");
  mouseEnabled = false;
  mouseChildren = false;
  Look pool = captioned(Look::round(box(230, 96), water), "water", 12);
  pool.fillAlpha = 0.55;
  // Frames 5 and 6 share one pose, so the draining starts exactly where the filling came to rest.
  // Frames 1 and 10 hold no pool.
  place("pool", pool, 2, 9)
      .at(2, {0, 30, 1, 0.2, 0, 0.3})
      .at(5, {0, 0})
      .at(6, {0, 0})
      .at(9, {0, 30, 1, 0.2, 0, 0.2});
  action(1, [this] { stop(); });
  action(5, [this] { stop(); });
  action(10, [this] { stop(); });
}

WaterRemover_RT2::WaterRemover_RT2() {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  place<Mc_water_pipe_50>("pipe", 2, 2).pos(90, -10);
  stopAtEveryFrame(*this);
}

Mc_water_pipe_50::Mc_water_pipe_50() {
  frames(DONE);
  place("pipe", captioned(Look::round(box(40, 110), 0x90A4AE), "water sucker", 9))
      .at(1, {0, -20, 1, 1, 20})
      .at(DONE, {-10, -20, 1, 1, 30});
  action(DONE, [this] {
    stop();
    // Scene and parent are both looked up before either is called, since sending the remover to
    // frame 1, which holds no pipe, takes this clip off its parent. That step therefore comes
    // last.
    Step_RT2* scene = sceneOf<Step_RT2>(*this);
    auto* remover = dynamic_cast<rt::Clip*>(parent());
    if (scene) scene->afterWaterRemove();
    if (remover) remover->gotoAndStop(1);
  });
}

RabbitteethPopupcopy_15::RabbitteethPopupcopy_15() {
  frames(2);
  const double k = kMouthScale;
  place("gums", Look::round(box(240, 110), gum));
  place("teeth", made<Teeth_RT2>(k), 1, 1);
  place(
      "shiny",
      picture({{Look::round(box(220, 90), color::white), 0, 0, "teeth"},
               {captioned(Look::round(box(120, 22), 0xFFF9C4), "shiny teeth!", 12), 0, 0, "say"}}),
      2, 2);
  for (std::size_t i = 0; i < kCavities.size(); ++i)
    place("cv" + std::to_string(i + 1), made<MouthBit_RT2>(Look::ellipse(box(11, 11), cavity)), 1,
          1)
        .pose({mouthSpot(kCavities[i]).x, mouthSpot(kCavities[i]).y});
  // Odd-numbered pieces are orange and even ones green, the same rule as in the close-up, so that
  // c1 to c5 match there.
  for (std::size_t i = 0; i < kPieces.size(); ++i)
    place("c" + std::to_string(i + 1),
          made<MouthBit_RT2>(Look::round(box(9, 15), i % 2 == 0 ? carrot : leaf)), 1, 1)
        .pose({mouthSpot(kPieces[i]).x, mouthSpot(kPieces[i]).y});
  for (std::size_t i = 0; i < kGerms.size(); ++i)
    place("g" + std::to_string(i + 1), made<MouthBit_RT2>(Look::ellipse(box(15, 15), germGreen)), 1,
          1)
        .pose({mouthSpot(kGerms[i]).x, mouthSpot(kGerms[i]).y});
  // Indices into kAreas: the first, second and fifth areas. The close-up uses the same three.
  const int dustAreas[] = {0, 1, 4};
  for (int i = 0; i < 3; ++i) {
    const Spot a = kAreas[std::size_t(dustAreas[i])];
    place("dust" + std::to_string(i + 1), Look::ellipse(box(30, 16), dust), 1, 1)
        .pose({mouthSpot(a).x, mouthSpot(a).y - 8});
  }
  for (std::size_t i = 0; i < kAreas.size(); ++i)
    place<mc_foam_60>("fm" + std::to_string(i + 1), 1, 1)
        .pose({mouthSpot(kAreas[i]).x, mouthSpot(kAreas[i]).y});
  place<MouthWater_RT2>("water", 1, 1);
  place<WaterRemover_RT2>("waterremover1", 1, 1);
  // Frame 2 drops the germs, foams and other bits, and a return to frame 1 brings them back
  // untreated, so both frames ask the scene to set them again.
  action(1, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) { s.setVisibility(); });
  });
  action(2, [this] {
    stop();
    tellScene(*this, [](Step_RT2& s) { s.setVisibility(); });
  });
}
