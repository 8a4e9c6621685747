/*
 * Builds the patient as a holder with one frame a pose, each pose made of a figure, a body and a
 * caption. When the holder reaches a frame, it stops there, cuts the sounds that pose replaces and
 * has the scene dress the new body by the treatment's progress. Poses that take time run their own
 * frames and report to the scene at a fixed one, and the scene then chooses the next pose. Being
 * sick is the exception: that pose moves the holder on by itself.
 */
#include "treatments/bird/BT1/patient/Mc_Budgie_6.hpp"

#include <iterator>
#include <vector>

#include "shell/art/Placeholder.hpp"
#include "treatments/bird/BT1/Step_BT1.hpp"
#include "treatments/bird/BT1/patient/Layout_BT1.hpp"
#include "treatments/bird/BT1/sound/SoundController_BT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
using namespace art;
using namespace layout_bt1;
using rt::Look;
using S = SoundController_BT1;

constexpr std::uint32_t sore = 0xE53935;
constexpr std::uint32_t vomitGreen = 0x9CCC65;

rt::Look bubble(double w) { return Look::ellipse(box(w, w), 0xE1F5FE); }
}  // namespace

pains_15::pains_15() {
  frames(4);
  label(4, "blank");
  mouseChildren = false;
  place("look", captioned(Look::ellipse(box(34, 30), sore), "sore", 9, color::white), 2, 2);
  place("look", captioned(Look::ellipse(box(34, 30), 0xF8BBD0), "", 9), 3, 3);
  // Placed on frame 3 only, so applyHealdrop has to move the spot there before it can find this
  // clip.
  place(
      "inspot",
      [] {
        auto in = rt::make<rt::Clip>();
        in->frames(8);
        in->place("drop", Look::ellipse(box(12, 16), 0x4FC3F7), 2, 8)
            .at(2, {0, -14, 1, 1})
            .at(8, {0, 0, 0.3, 0.3});
        // The action keeps a plain pointer, since a shared one held by the clip's own action would
        // keep the clip alive for ever. The clip waits on frame 1 until it is played from 2, then
        // rests on 8.
        in->action(1, [p = in.get()] { p->stop(); });
        in->action(8, [p = in.get()] { p->stop(); });
        in->mouseEnabled = false;
        return std::shared_ptr<rt::DisplayObject>(in);
      },
      3, 3);
  stopAtEveryFrame(*this);  // the rest frame draws nothing: the spot shows once the germs are gone
}

StomachBubble_BT1::StomachBubble_BT1() {
  frames(2);
  label(2, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(bubble(20), "", 8), 1, 1);
  place("small", bubble(10), 1, 1).pos(14, -10);
  stopAtEveryFrame(*this);
}

BudgieBody_BT1::BudgieBody_BT1() {
  mouseEnabled = false;
  mouseChildren = false;
  // Names count from 1 and the layout arrays from 0: i = 0 places bubble1 at {-18, 8}. BUBBLES and
  // SPOTS must not exceed the lengths of those arrays.
  for (int i = 0; i < Step_BT1::BUBBLES; ++i)
    place<StomachBubble_BT1>("bubble" + std::to_string(i + 1)).pose(bubbles[i]);
  for (int i = 0; i < Step_BT1::SPOTS; ++i)
    place<pains_15>("hlspot" + std::to_string(i + 1)).pose(spots[i]);
  stop();
}

// A pose of one frame is stopped here. A longer one is left running so that the actions its
// subclass adds are reached, and the subclass decides whether it stops or loops.
BudgiePose_BT1::BudgiePose_BT1(BudgieMood mood, const std::string& caption, int total,
                               bool beakOpen) {
  frames(total);
  mouseEnabled = false;
  mouseChildren = false;
  place("figure", picture(budgieFigure(mood, figureWidth, beakOpen)));
  place<BudgieBody_BT1>("body");
  place("caption", fittedCaption(Look::round(box(150, 26), color::white), "Budgie: " + caption, 12))
      .pos(-175, -120);
  if (total == 1) stop();
}

Budgiehappy_33::Budgiehappy_33() : BudgiePose_BT1(BudgieMood::Happy, "happy!", 12, true) {
  place("ha", captioned(Look::round(box(70, 26), color::white), "tweet!", 12))
      .at(1, {95, -130})
      .at(12, {100, -145});
  action(LAUGH, [this] { tellScene(*this, [](Step_BT1& s) { s.afterLaugh(); }); });
}

Budgievomit_53::Budgievomit_53() : BudgiePose_BT1(BudgieMood::Squeezed, "being sick", END, true) {
  place("sick", Look::ellipse(box(30, 20), vomitGreen))
      .at(1, {beakAt.x, beakAt.y + 14, 0.4, 0.4})
      .at(END, {beakAt.x, beakAt.y + 40, 1.4, 1.4});
  // Stops before moving the holder, because that move replaces this very pose. Without a clip as
  // parent the cast gives null and the pose just stands.
  action(END, [this] {
    stop();
    auto* holder = parent();
    if (auto* bird = dynamic_cast<rt::Clip*>(holder)) bird->gotoAndStop("vomitnormal");
  });
}

Bluechemicalblooocopy_35::Bluechemicalblooocopy_35() {
  frames(END);
  mouseEnabled = false;
  mouseChildren = false;
  place("syrup", Look::ellipse(box(22, 22), 0x7E57C2))
      .at(1, {beakAt.x, beakAt.y + 10})
      .at(END, {0, 20, 0.5, 0.5});
  place("gulp", captioned(Look::round(box(60, 22), color::white), "gulp…", 10)).pos(95, -130);
  // Stopping first keeps the clip from looping round and reporting the same syrup twice;
  // afterSyrup then changes the pose.
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_BT1& s) { s.afterSyrup(); });
  });
}

// The pose itself stands on one frame; the child's nineteen frames time the drinking and end it.
SyrupPose_BT1::SyrupPose_BT1() : BudgiePose_BT1(BudgieMood::Calm, "drinking syrup", 1, true) {
  place<Bluechemicalblooocopy_35>("syrupdown");
}

azdasd_48::azdasd_48() {
  frames(END);
  mouseEnabled = false;
  mouseChildren = false;
  // The text is missing on frames 7 and 8, which makes the blink.
  place("text", captioned(Look::round(box(86, 26), sore), "fever!", 12, color::white), 1, 6);
  place("text", captioned(Look::round(box(86, 26), sore), "fever!", 12, color::white), 9, END);
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_BT1& s) { s.afterTempCheck(); });
  });
}

azdasdnormal_50::azdasdnormal_50() {
  frames(END);
  mouseEnabled = false;
  mouseChildren = false;
  place("text", captioned(Look::round(box(86, 26), 0x43A047), "normal", 12, color::white), 1, 6);
  // The same gap as in the fever reading, with the second showing one frame longer, up to 14.
  place("text", captioned(Look::round(box(86, 26), 0x43A047), "normal", 12, color::white), 9, END);
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_BT1& s) { s.afterTempCheck(); });
  });
}

TempReading_BT1::TempReading_BT1() {
  frames(3);
  label(2, "fever");
  label(3, "normal");
  mouseEnabled = false;
  mouseChildren = false;
  // Each reading lives on its own frame and starts running when that frame is entered, though this
  // clip stands still. It is the reading's end that calls afterTempCheck, not the thermometer's.
  place<azdasd_48>("reading", 2, 2);
  place<azdasdnormal_50>("reading", 3, 3);
  stopAtEveryFrame(*this);
}

thermometer2_42::thermometer2_42() : BudgiePose_BT1(BudgieMood::Poorly, "feels hot", END, false) {
  place("thermometer", captioned(Look::round(box(90, 14), 0xECEFF1), "", 8))
      .pos(beakAt.x + 52, beakAt.y + 4);
  place("bulb", Look::ellipse(box(14, 14), sore)).pos(beakAt.x + 10, beakAt.y + 4);
  place<TempReading_BT1>("tempTxt").pos(150, -80);
  // Both beeps stop the thermometer's sound and play the blink. A healed bird gets "normal"
  // already at 22; any other bird passes 22 with no reading and gets "fever" at 29.
  const auto reading = [this](bool atEnd) {
    tellScene(*this, [this, atEnd](Step_BT1& s) {
      s.playEffects("thermometerstop");
      s.playEffects("textblink");
      auto t = childAs<rt::Clip>("tempTxt");
      if (!t) return;
      if (s.isHealActDone)
        t->gotoAndStop("normal");
      else if (atEnd)
        t->gotoAndStop("fever");
    });
  };
  action(FIRST_BEEP, [reading] { reading(false); });
  // The action holds its own copy of `reading`, which is a local of this constructor and gone by
  // the time the frame is reached.
  action(END, [this, reading] {
    stop();
    reading(true);
  });
}

Mc_Budgie_6::Mc_Budgie_6() {
  struct PoseRow {
    const char* label;
    rt::Factory clip;
    std::vector<int> stops;  // the sounds the pose cuts as it comes
  };
  const std::vector<int> laugh = {S::SOUND_LAUGH};
  // The row order sets the frame numbers. A row must not cut a sound its callers start just before
  // the pose: afterSyrup plays "laugh" and then goes to "happy", so that row cuts the cries and
  // leaves the laugh alone. In the same way "no" leaves "hurt" playing.
  const PoseRow poses[] = {
      {"sad", made<BudgiePose_BT1>(BudgieMood::Poorly, std::string("tummy ache"), 1, false), laugh},
      {"no", made<BudgiePose_BT1>(BudgieMood::Squeezed, std::string("ouch!"), 1, true), laugh},
      {"thermometer", made<thermometer2_42>(), laugh},
      {"happy", made<Budgiehappy_33>(), {S::SOUND_HURT, S::SOUND_SCREAM, S::SOUND_STOMACHACHE}},
      {"vomit",
       made<Budgievomit_53>(),
       {S::SOUND_LAUGH, S::SOUND_STOMACHACHE, S::SOUND_HURT, S::SOUND_SCREAM}},
      {"vomitnormal",
       [] {
         // Made by hand because it adds the vomit to a plain pose, which needs no class of its
         // own.
         auto p = rt::make<BudgiePose_BT1>(BudgieMood::Poorly, "yucky beak", 1, true);
         p->place("sick", captioned(Look::ellipse(box(44, 26), vomitGreen), "yuck", 9))
             .pos(beakAt.x, beakAt.y + 26);
         return std::shared_ptr<rt::DisplayObject>(p);
       },
       {S::SOUND_LAUGH, S::SOUND_STOMACHACHE, S::SOUND_HURT, S::SOUND_SCREAM}},
      {"syrup", made<SyrupPose_BT1>(), laugh},
      {"normal", made<BudgiePose_BT1>(BudgieMood::Calm, std::string("feeling better"), 1, false),
       laugh},
  };
  // The frame count follows the table, so a new row brings its own frame, label and action.
  const int total = int(std::size(poses));
  frames(total);
  place("perch", Look::round({-110, 76, 220, 16}, 0x8D6E63, ""));
  for (int f = 1; f <= total; ++f) {
    label(f, poses[f - 1].label);
    place("inbird", poses[f - 1].clip, f, f);
    // The list of sounds is copied into the action, as `poses` ends with the constructor.
    action(f, [this, stops = poses[f - 1].stops] {
      stop();
      tellScene(*this, [&stops](Step_BT1& s) {
        for (int id : stops) s.stopSound(id);
        s.setVisibility();
      });
    });
  }
  // Given no frame range, so it stays through every pose; the microscope and the laser are dropped
  // on it as "bird.hit".
  place("hit", hitArea(bodyHitW, bodyHitH));
}
