/*
 * Builds the parrot on its bed as a row of poses, with a full set of parts made anew for each
 * pose: a body with its heart, a head with sore spots and bandage, and two eyes. The parts sit
 * where the shared layout puts them and show their condition by the frame they stand on. Where a
 * step ends on a certain frame, that frame's action reports to the scene through tellScene, so the
 * clips hold looks and timing while the scene holds the progress.
 */
#include "treatments/parrot/PT1/patient/Mc_parrotbed_6.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/PatientPoses.hpp"
#include "treatments/parrot/PT1/Step_PT1.hpp"
#include "treatments/parrot/PT1/patient/Layout_PT1.hpp"
#include "treatments/parrot/PT1/props/Props_PT1.hpp"
#include "treatments/parrot/PT1/sound/SoundController_PT1.hpp"

namespace {
using namespace art;
using namespace layout_pt1;
using rt::Look;

// Body and head share this colour so that they match.
constexpr std::uint32_t feathers = 0x43A047;
constexpr std::uint32_t belly = 0xFFEB3B;
constexpr std::uint32_t beak = 0xFF9800;
// Used by the head's spots and by the weak heart alike: a change here recolours both.
constexpr std::uint32_t sore = 0xE53935;

// An eye: 1 sore and red, 2 bright again.
rt::Factory eye(const std::string& inner) {
  // The name is captured by value because the lambda runs later, when the pose is built, and the
  // string passed to eye() is a temporary that is gone by then.
  return [inner] {
    auto holder = rt::make<rt::Clip>();
    holder->place(inner, [] {
      auto e = rt::make<rt::Clip>();
      e->frames(2);
      e->place("look", captioned(Look::ellipse(box(36, 30), 0xFFCDD2), "sore", 8), 1, 1);
      e->place("look", captioned(Look::ellipse(box(36, 30), color::white), "●", 12), 2, 2);
      // Both frames stop, so the eye keeps the look it was given instead of flickering between
      // sore and bright.
      stopAtEveryFrame(*e);
      e->mouseEnabled = false;
      e->mouseChildren = false;
      return std::shared_ptr<rt::DisplayObject>(e);
    });
    holder->mouseEnabled = false;
    holder->mouseChildren = false;
    holder->stop();
    return std::shared_ptr<rt::DisplayObject>(holder);
  };
}

// The heart's position is in the body's own space and so follows the body: with bodyAt {0, 50} and
// heartAt {-10, 45} it lies at {-10, 95} in the pose.
rt::Factory body() {
  return [] {
    auto b = rt::make<rt::Clip>();
    b->place("look", Look::ellipse(box(200, 150), feathers));
    b->place("belly", Look::ellipse(box(110, 100), belly)).pos(-10, 20);
    b->place("wing", captioned(Look::ellipse(box(70, 110), 0x2E7D32), "wing", 10, color::white))
        .pos(80, 5);
    b->place<ddasdsd_18>("heart").pose(heartAt);
    b->mouseEnabled = false;
    b->mouseChildren = false;
    b->stop();
    return std::shared_ptr<rt::DisplayObject>(b);
  };
}
}  // namespace

ParrotHead_PT1::ParrotHead_PT1() {
  frames(3);
  mouseEnabled = false;  // only the sore spots take the pointer, and only while the ice is held
  place("look", captioned(Look::ellipse(box(180, 140), feathers), "", 10), 1, 3);
  place("beak", Look::round({-20, 10, 40, 30}, beak), 1, 3);
  // The spots exist on frame 1 alone, so a head sent to 2 or 3 loses them together with the frame
  // each had reached. SPOTS must not exceed the entries of `spots`, which are three.
  for (int i = 0; i < Step_PT1::SPOTS; ++i)
    place("sp" + std::to_string(i + 1), made<injurytannu_23>(), 1, 1).pose(spots[i]);
  place<parpt_head_bandage__26>("bandage1", 2, 2).pos(0, -40);
  place("better", captioned(Look::round(box(90, 20), color::white), "head all better", 9), 3, 3)
      .pos(0, -55);
  stopAtEveryFrame(*this);
}

injurytannu_23::injurytannu_23() {
  frames(COOLED + 1);
  label(COOLED + 1, "end");
  mouseChildren = false;
  place("look", captioned(Look::ellipse(box(44, 34), sore), "ouch", 9, color::white), 1, 1);
  place("look", captioned(Look::ellipse(box(44, 34), 0xF48FB1), "cooling", 8), 2, 2);
  place("look", captioned(Look::ellipse(box(44, 34), 0xB3E5FC), "cool", 9), 3, 3);
  place("look", Look::ellipse(box(20, 16), 0x81C784), 4, 4);
  stopAtEveryFrame(*this);
  // Set after stopAtEveryFrame, this action takes the place of the plain stop on frame 3 and so
  // has to stop the clip itself. `name` is read when the frame is reached, by which time the head
  // has named the spot: the second one reports "sp2".
  action(COOLED, [this] {
    stop();
    tellScene(*this, [this](Step_PT1& s) { s.afterIce(name); });
  });
}

// Frame 1 waits; once played on, no action stops the clip before 15, while the bandage slides up
// by 30 and disappears after 14.
parpt_head_bandage__26::parpt_head_bandage__26() {
  frames(END);
  mouseChildren = false;
  place(
      "inb",
      [] {
        auto inb = rt::make<rt::Clip>();
        placeBandageLooks(*inb, 1, 150, 40, 10);
        return std::shared_ptr<rt::DisplayObject>(inb);
      },
      1, END - 1)
      .at(1, {0, 0})
      .at(END - 1, {0, -30, 1, 1, 0, 0});
  place("snip", captioned(Look::round(box(60, 22), color::white), "snip!", 10), 2, END - 1)
      .pos(90, -10);
  action(1, [this] { stop(); });
  // The scissor sound loops, so it would go on after the cut if nothing stopped it here, two
  // frames before the end.
  action(13, [this] {
    tellScene(*this, [](Step_PT1& s) { s.stopSound(SoundController_PT1::SOUND_SCISSOR); });
  });
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) { s.afterScissor(); });
  });
}

// The beat swells from 1 to 1.15 at frame 4 and back by 8. Frames 9 and 10 lie outside the loop.
ddasdsd_18::ddasdsd_18() {
  frames(10);
  label(10, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("look", captioned(Look::ellipse(box(40, 36), sore), "♥ weak", 8, color::white), 1, 8)
      .at(1, {0, 0, 1, 1})
      .at(4, {0, 0, 1.15, 1.15})
      .at(8, {0, 0, 1, 1});
  place("look", captioned(Look::ellipse(box(44, 40), 0xD81B60), "♥ strong", 8, color::white), 10,
        10);
  // Going back here keeps the heart beating for ever, so 9 is reached only when something sends
  // the clip there.
  action(8, [this] { gotoAndPlay(1); });
  // A jump straight to "blank" passes this frame by and leaves the fast beat to whoever makes the
  // jump.
  action(9, [this] {
    tellScene(*this, [](Step_PT1& s) { s.stopSound(SoundController_PT1::SOUND_FASTBEAT); });
  });
  action(10, [this] { stop(); });
}

ParrotPose_PT1::ParrotPose_PT1(const std::string& caption, int total) {
  frames(total);
  place("body", body()).pose(bodyAt);
  place<ParrotHead_PT1>("head").pose(headAt);
  place("eye1", eye("eye11")).pose(eye1At);
  place("eye2", eye("eye22")).pose(eye2At);
  place("caption", captioned(Look::round(box(170, 24), color::white), "Parrot: " + caption, 12))
      .pos(-190, -150);
  // A pose of one frame stands still; longer ones play, and their own class decides whether they
  // end or go round.
  if (total == 1) stop();
}

Parrotshcok_39::Parrotshcok_39() : ParrotPose_PT1("zap!", END) {
  place("zap", captioned(Look::round(box(70, 26), color::gold), "⚡ zap", 12))
      .at(1, {-110, 40, 1.2, 1.2})
      .at(END, {-110, 40, 0.8, 0.8});
  action(RISE_ENDS, [this] { tellScene(*this, [](Step_PT1& s) { s.canIncrease = false; }); });
  // Stopped before the scene is told, so that a pose change made in afterShock is not followed by
  // a late stop.
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_PT1& s) { s.afterShock(); });
  });
}

Parrothappy_52::Parrothappy_52() : ParrotPose_PT1("happy!", 10) {
  place("ha", captioned(Look::round(box(70, 26), color::white), "ha ha!", 12))
      .at(1, {130, -150})
      .at(10, {130, -165});
  // No frame of this pose stops it, so the laugh goes round and reports again on the next pass.
  action(7, [this] { tellScene(*this, [](Step_PT1& s) { s.afterLaugh(); }); });
}

Parrotsong_53::Parrotsong_53() : ParrotPose_PT1("sings", 60) {
  place("notes", captioned(Look::round(box(60, 26), color::white), "♪ ♫", 14))
      .at(1, {130, -140})
      .at(60, {140, -170});
}

Mc_parrotbed_6::Mc_parrotbed_6() {
  const PatientPose poses[] = {
      {"shaking", made<ParrotPose_PT1>(std::string("shaking"), 1)},
      {"sad", made<ParrotPose_PT1>(std::string("feels poorly"), 1)},
      {"sing", made<Parrotsong_53>()},
      {"sing1", made<ParrotPose_PT1>(std::string("squawk!"), 1)},
      {"shock", made<Parrotshcok_39>()},
      {"happy", made<Parrothappy_52>()},
  };
  // The count comes from the table, so a pose added as a row gets its frame without another change
  // here.
  frames(int(std::size(poses)));
  place("bed", Look::round({-170, 60, 340, 80}, 0x90CAF9, ""));
  placePoses(*this, "inparrot", poses);
  // Both hit areas are placed once, outside the poses, and at the same points as head and body, so
  // they stay while the poses change beneath them. Moving headAt or bodyAt moves part and hit area
  // together.
  place("headhit", hitArea(headHitW, headHitH)).pose(headAt);
  place("hit", hitArea(bodyHitW, bodyHitH)).pose(bodyAt);
}
