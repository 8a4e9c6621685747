/*
 * Draws the cat's poses and lets the timed ones drive the treatment. CatPose_YCT2 builds the
 * figure and the named parts that a pose shares with the others; subclasses add frame actions that
 * reach Step_YCT2 through tellScene to play a sound, change the pose or report an end. Poses that
 * run once stop themselves before they tell the scene, while the laugh keeps looping.
 */
#include "treatments/ycat/YCT2/patient/CatPoses_YCT2.hpp"

#include "treatments/ycat/YCT2/Art_YCT2.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"

namespace {
using namespace art;
using art_yct2::prop;
using rt::Look;

constexpr std::uint32_t fur = 0xF6C343;
constexpr std::uint32_t furDark = 0xC58A17;
constexpr std::uint32_t spot = 0xE57373;

// A part with two looks: frame 1 shown, frame 2 (or "blank") the other.
rt::Factory twoLooks(const std::string& second, Look first, Look other) {
  // Captures by copy, because the factory is called after the arguments of twoLooks are gone; each
  // call builds a new clip.
  return [=] {
    auto c = rt::make<rt::Clip>();
    c->frames(2);
    c->label(2, second);
    c->place("look", first, 1, 1);
    c->place("look", other, 2, 2);
    stopAtEveryFrame(*c);
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

// A look that draws nothing, so that an "absent" state can be placed on a frame like the visible
// one.
Look nothing() {
  Look l = Look::rect(box(1, 1), 0);
  l.drawn = false;
  return l;
}

rt::Factory face() {
  return [] {
    auto f = rt::make<rt::Clip>();
    // Spot i + 1 takes entry i: "sp1" sits at (-38, -92) and "sp5" at (0, -120), in the middle
    // above the rest.
    const double xs[] = {-38, -20, 20, 38, 0};
    const double ys[] = {-92, -78, -78, -92, -120};
    for (int i = 0; i < 5; ++i)
      f->place("sp" + std::to_string(i + 1),
               twoLooks("blank", Look::ellipse(box(9, 9), spot), nothing()))
          .pos(xs[i], ys[i]);
    f->stop();
    return std::shared_ptr<rt::DisplayObject>(f);
  };
}

// Where the patient is, to send it to another pose from inside one.
void patientTo(const rt::DisplayObject& pose, const std::string& label) {
  tellScene(pose, [&](Step_YCT2& s) { s.patientTo(label); });
}
}  // namespace

CatPose_YCT2::CatPose_YCT2(const std::string& pose, int total) {
  frames(total);
  mouseChildren = false;
  place("figure",
        picture({
            {Look::ellipse({-90, -20, 180, 118}, fur), 0, 0, "body"},
            {Look::ellipse({-65, -160, 130, 115}, fur), 0, 0, "head"},
            {Look::rect({-58, -178, 26, 32}, furDark), 0, 0, "earLeft"},
            {Look::rect({32, -178, 26, 32}, furDark), 0, 0, "earRight"},
            {Look::ellipse(box(12, 14), color::ink), -22, -115, "eyeLeft"},
            {Look::ellipse(box(12, 14), color::ink), 22, -115, "eyeRight"},
            {Look::ellipse(box(16, 10), 0xD84315), 0, -92, "noseTip"},
            {captioned(Look::round(box(170, 24), color::white), "Yellow cat: " + pose, 13), 185, 60,
             "caption"},
        }));
  place("face", face());
  // The nose starts out running and is cleared by "blank"; the blanket below works the other way
  // round, with nothing on frame 1 until "blanket" is shown.
  place("mucus",
        twoLooks("blank", captioned(Look::ellipse(box(18, 24), 0x9CCC65), "", 8), nothing()))
      .pos(12, -76);
  place("bkt", twoLooks("blanket", nothing(),
                        captioned(Look::round({-95, 10, 190, 88}, 0x7986CB), "blanket", 12)));
}

Yellowcat_shinkcopy_41::Yellowcat_shinkcopy_41() : CatPose_YCT2("sneeze!", 35) {
  action(21, [this] { tellScene(*this, [](Step_YCT2& s) { s.playEffects("sneeze"); }); });
  // The shiver loop started here goes on in the "shiver" pose, because that is the one pose whose
  // frame action does not stop it.
  action(35, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) {
      s.playEffects("shiver");
      s.patientTo("shiver");
    });
  });
}

Yellowcat_shink_40::Yellowcat_shink_40() : CatPose_YCT2("sneeze", 35) {
  action(21, [this] { tellScene(*this, [](Step_YCT2& s) { s.playEffects("sneeze"); }); });
  // Unlike the opening sneeze, this one names no next pose and leaves the choice to afterSneeze.
  action(35, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterSneeze(); });
  });
}

Yellowcat_surdi_26::Yellowcat_surdi_26() : CatPose_YCT2("sniffle", 9) {
  action(9, [this] {
    stop();
    patientTo(*this, "sad");
  });
}

Yellowcat_relax_38::Yellowcat_relax_38() : CatPose_YCT2("relaxed", 12) {
  action(12, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterRelax(); });
  });
}

Yellowcat_Happy2_34::Yellowcat_Happy2_34() : CatPose_YCT2("laughs, happy", 10) {
  place("ha", prop(50, 24, color::white, "ha ha")).at(1, {70, -160}).at(10, {70, -175});
  // Nothing stops this clip, so it wraps from frame 10 to 1 and calls afterLaugh on every pass
  // until the patient changes pose.
  action(7, [this] { tellScene(*this, [](Step_YCT2& s) { s.afterLaugh(); }); });
}

Yellowcat_tblet_42::Yellowcat_tblet_42() : CatPose_YCT2("eats a pill", 18) {
  // The pill rises from y -60 to the height of the nose, -92, by frame 12; the pose then lasts six
  // more frames before it reports.
  place("pill", prop(16, 10, 0xFFFFFF, "", 6)).at(1, {0, -60}).at(12, {0, -92});
  action(18, [this] {
    stop();
    tellScene(*this, [](Step_YCT2& s) { s.afterPill(); });
  });
}
