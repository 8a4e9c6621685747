/*
 * Draws the parrot from placeholder shapes and runs its pose timelines. The part factories and the
 * wing are put together by ParrotPose_PT2, the poses with their own timing derive from it, and
 * Mc_parrot_7 shows one pose on each of its frames. Progress goes back to the scene through
 * tellScene from frame actions, so a clip changes its own look and leaves the next step of the
 * treatment to Step_PT2. Wounds and germs send their instance name along, which tells the scene
 * which of them has finished.
 */
#include "treatments/parrot/PT2/patient/Mc_parrot_7.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/parrot/PT2/Step_PT2.hpp"
#include "treatments/parrot/PT2/patient/Layout_PT2.hpp"
#include "treatments/parrot/PT2/props/Props_PT2.hpp"

namespace {
using namespace art;
using namespace layout_pt2;
using rt::Look;

constexpr std::uint32_t feathers = 0x43A047;
constexpr std::uint32_t wingGreen = 0x2E7D32;
constexpr std::uint32_t belly = 0xFFEB3B;
constexpr std::uint32_t beak = 0xFF9800;
constexpr std::uint32_t sore = 0xE53935;

// A part of the parrot that only holds its targets: the pointer reaches the targets themselves.
std::shared_ptr<rt::Clip> partClip() {
  auto c = rt::make<rt::Clip>();
  c->mouseEnabled = false;
  c->stop();
  return c;
}

rt::Factory body() {
  // The body is built when the factory runs, not here; each run makes a new one with its own
  // wound, scratch and germs, so two poses never share the state of a target.
  return [] {
    auto b = partClip();
    b->place("look", Look::ellipse(box(200, 180), feathers));
    b->place("belly", Look::ellipse(box(110, 110), belly)).pos(0, 15);
    b->place<injurycopy_21>("wound2").pose(wound2At);
    b->place("bandage2", made<BandageOnPatient>(64.0, 32.0, 9.0)).pose(wound2At);
    b->place<Scratch_PT2>("scr2").pose(scr2At);
    // Germs are named from 1 and their kinds alternate: g1 and g3 die over five frames, g2 and g4
    // over four. germsAt has four places, so GERMS can't go above 4 without adding places there.
    for (int i = 0; i < Step_PT2::GERMS; ++i) {
      const std::string g = "g" + std::to_string(i + 1);
      if (i % 2 == 0)
        b->place<gklghhcopy2_40>(g).pose(germsAt[i]);
      else
        b->place<gklghhcopy5_30>(g).pose(germsAt[i]);
    }
    return std::shared_ptr<rt::DisplayObject>(b);
  };
}

rt::Factory mouth() {
  return [] {
    auto m = partClip();
    m->place("beak", Look::round(box(52, 40), beak));
    m->place<Scratch_PT2>("scr1").pos(0, 6);
    return std::shared_ptr<rt::DisplayObject>(m);
  };
}

rt::Factory leg() {
  return [] {
    auto l = partClip();
    l->place("look", Look::round({-12, -20, 24, 50}, beak));
    l->place("foot", Look::round({-22, 26, 44, 10}, beak));
    l->place<Scratch_PT2>("scr3").pos(0, 4);
    return std::shared_ptr<rt::DisplayObject>(l);
  };
}

rt::Factory head() {
  return [] {
    auto h = rt::make<rt::Clip>();
    h->place("look", Look::ellipse(box(130, 104), feathers));
    h->place("eye", Look::ellipse(box(22, 22), color::white)).pos(-20, -12);
    h->place("pupil", Look::ellipse(box(10, 10), color::ink)).pos(-22, -12);
    // The head has no targets, so unlike partClip it switches its children off as well, and
    // neither the eye nor the look takes the pointer.
    h->mouseEnabled = false;
    h->mouseChildren = false;
    h->stop();
    return std::shared_ptr<rt::DisplayObject>(h);
  };
}
}  // namespace

ParrotWing_PT2::ParrotWing_PT2() {
  frames(3);
  mouseEnabled = false;
  place("look", captioned(Look::ellipse(box(84, 150), wingGreen), "", 10));
  place("hurt", captioned(Look::round(box(90, 18), color::white), "sore wing", 9), 1, 1)
      .pos(0, -62);
  place("clip", captioned(Look::round(box(46, 26), 0x90A4AE), "clip", 9), 2, 2).pose(clipAt);
  place("mended", captioned(Look::round(box(90, 18), color::white), "wing mended", 9), 3, 3)
      .pos(0, -62);
  // The wound and its bandage are placed without a frame range, so they keep their state while the
  // wing goes from hurt to clip to mended. They share one pose, which keeps the bandage on the
  // wound.
  place<injury_71>("wound1").pose(wound1At);
  place("bandage1", made<BandageOnPatient>(58.0, 30.0, 9.0)).pose(wound1At);
  stopAtEveryFrame(*this);
}

Wound_PT2::Wound_PT2(int steps) {
  // Frame 1 is the sore look, then comes one frame a step, then "end" and "blank". With 2 steps
  // the cooling frames are 2 and 3, "end" is 4 and "blank" 5; with 3 steps "end" is 5 and "blank"
  // 6.
  const int end = steps + 2;
  frames(end + 1);
  label(end, "end");
  label(end + 1, "blank");
  mouseChildren = false;
  const std::uint32_t cooling[] = {0xEF5350, 0xF48FB1, 0xCE93D8, 0xB3E5FC};
  // Frame 2 takes cooling[1], frame 3 cooling[2] and frame 4 cooling[3]; the min keeps a wound
  // with more steps on the last colour instead of reading past the array.
  for (int f = 1; f < end; ++f)
    place("look",
          captioned(Look::ellipse(box(46, 36), f == 1 ? sore : cooling[std::min(f - 1, 3)]),
                    f == 1 ? "ouch" : "cooling", 9, f == 1 ? color::white : color::ink),
          f, f);
  place("look", captioned(Look::ellipse(box(46, 36), 0xE1F5FE), "cool", 9), end, end);
  stopAtEveryFrame(*this);
  // Set after stopAtEveryFrame, so this action has to stop for itself. The name is read when the
  // frame is reached, because the clip has no instance name yet while its constructor runs.
  action(end - 1, [this] {
    stop();
    tellScene(*this, [this](Step_PT2& s) { s.afterIce(name); });
  });
}

Germ_PT2::Germ_PT2(int dies) {
  frames(dies + 1);
  label(dies + 1, "blank");
  mouseChildren = false;
  // The look ends at `dies`, which leaves the "blank" frame after it empty. `dies` has to be above
  // 2, or the shrinking key would fall on the same frame as the one before it.
  place("look", captioned(Look::ellipse(box(36, 30), 0x7CB342), "germ", 8), 1, dies)
      .at(1, {0, 0, 1, 1})
      .at(2, {0, 0, 1, 1, 0, 0.9})
      .at(dies, {0, 0, 0.3, 0.3, 0, 0.2});
  action(1, [this] { stop(); });
  // There is no stop here: the germ reports and the playhead goes on by itself to "blank", where
  // it rests.
  action(dies, [this] { tellScene(*this, [this](Step_PT2& s) { s.afterBugDrop(name); }); });
  action(dies + 1, [this] { stop(); });
}

Scratch_PT2::Scratch_PT2() {
  frames(2);
  label(2, "blank");
  mouseChildren = false;
  place("look", captioned(Look::round(box(46, 16), sore), "scratch", 8, color::white), 1, 1);
  stopAtEveryFrame(*this);
}

ParrotPose_PT2::ParrotPose_PT2(const std::string& caption, int total) {
  // The count is called total here because a parameter named frames would hide the method this
  // line calls.
  frames(total);
  place("body", body()).pose(bodyAt);
  place("head", head()).pose(headAt);
  place("mouth", mouth()).pose(mouthAt);
  place<ParrotWing_PT2>("wing").pose(wingAt);
  place("leg", leg()).pose(legAt);
  place("caption", fittedCaption(Look::round(box(180, 24), color::white), "Parrot: " + caption, 12))
      .pos(-200, -160);
  // Only a pose of one frame is held here. A longer one starts playing at once: the shake and the
  // eating stop themselves at END, while the laugh and the song have no stop and loop.
  if (total == 1) stop();
}

parrot_shake_76::parrot_shake_76() : ParrotPose_PT2("shaking", END) {
  place("shiver", captioned(Look::round(box(70, 22), color::white), "brrr", 11))
      .at(1, {-120, -60})
      .at(END, {-126, -60});
  // The stop comes first, so the shake can't wrap round to frame 1 and report a second time.
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT2& s) { s.patientTo("sad"); });
  });
}

parrot_happy_85::parrot_happy_85() : ParrotPose_PT2("happy!", 10) {
  place("ha", captioned(Look::round(box(70, 26), color::white), "ha ha!", 12))
      .at(1, {-140, -110})
      .at(10, {-140, -124});
  // Without a stop the ten frames wrap round, so afterLaugh is called once every ten frames until
  // the parrot leaves this pose.
  action(7, [this] { tellScene(*this, [](Step_PT2& s) { s.afterLaugh(); }); });
}

ParrotSong_PT2::ParrotSong_PT2() : ParrotPose_PT2("sings", 60) {
  place("notes", captioned(Look::round(box(60, 26), color::white), "♪ ♫", 14))
      .at(1, {-140, -110})
      .at(60, {-150, -136});
}

parrot_cherry_86::parrot_cherry_86() : ParrotPose_PT2("yum, yum", END) {
  place("infruit", [] {
    auto fruit = rt::make<rt::Clip>();
    const auto& foods = props_pt2::FOODS;
    fruit->frames(int(foods.size()));
    for (std::size_t i = 0; i < foods.size(); ++i) {
      // Foods start at frame 1 here but at 2 in Cherrys_154: FD_cherry, at index 3, is frame 4
      // here and 5 there. Going by label avoids the difference. The clip opens on the first food,
      // so the chosen one has to be set once the pose exists.
      const int f = 1 + int(i);
      fruit->label(f, std::string(foods[i].name));
      fruit->place("look",
                   fittedCaption(Look::ellipse(box(44, 40), foods[i].fill),
                                 std::string(foods[i].caption), 9),
                   f, f);
    }
    stopAtEveryFrame(*fruit);
    fruit->mouseEnabled = false;
    fruit->mouseChildren = false;
    return std::shared_ptr<rt::DisplayObject>(fruit);
  }).pos(mouthAt.x - 30, mouthAt.y + 10);
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT2& s) { s.afterCherryEat(); });
  });
}

Mc_parrot_7::Mc_parrot_7() {
  struct PoseRow {
    const char* label;
    rt::Factory clip;
  };
  // A row's place gives its frame, index plus one, so "sad" is frame 2. The total comes from the
  // table, so a new pose needs only a new row.
  const PoseRow poses[] = {
      {"shaking", made<parrot_shake_76>()},
      {"sad", made<ParrotPose_PT2>(std::string("feels poorly"), 1)},
      {"sing", made<ParrotSong_PT2>()},
      {"sing1", made<ParrotPose_PT2>(std::string("squawk!"), 1)},
      {"happy", made<parrot_happy_85>()},
      {"legup", made<ParrotPose_PT2>(std::string("ouch, my leg!"), 1)},
      {"eatcherry", made<parrot_cherry_86>()},
  };
  const int total = int(std::size(poses));
  frames(total);
  place("perch", Look::round({-150, 158, 300, 14}, 0x8D6E63));
  for (int f = 1; f <= total; ++f) {
    label(f, poses[f - 1].label);
    // Each pose has the same instance name, so a path through `inparrot` holds whichever pose
    // shows.
    place("inparrot", poses[f - 1].clip, f, f);
    // A newly built pose has its wounds, germs and scratches back at their first frames, so the
    // scene has to set them again on each arrival at a frame.
    action(f, [this] {
      stop();
      tellScene(*this, [](Step_PT2& s) { s.setVisibility(); });
    });
  }
}
