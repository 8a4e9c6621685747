/*
 * Builds the patient as nested clips: the patient holds one pose picture per frame, a pose picture
 * holds the drawing and five body parts, and a body part holds the targets whose table rows name
 * it. A target's frame decides what it shows and, for spots and wounds, whether it takes the
 * pointer. The laughing and leg-lifting pictures report to the scene at a set frame, while
 * entering a pose asks the scene to bring the targets up to date.
 */
#include "treatments/rabbit/RT1/patient/Rabbit_RT1.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"
#include "treatments/rabbit/RT1/props/Props_RT1.hpp"

namespace {
using namespace art;
using rt::Look;
using rt::Pose;

constexpr std::uint32_t fur = 0xE0E0E0;
constexpr std::uint32_t furDark = 0xBDBDBD;
constexpr std::uint32_t earPink = 0xF8BBD0;
constexpr std::uint32_t dust = 0x8D6E63;
constexpr std::uint32_t scratchRed = 0xD84315;
constexpr std::uint32_t soreRed = 0xEF9A9A;
constexpr std::uint32_t thornBrown = 0x5D4037;
constexpr std::uint32_t woundRed = 0xC62828;

// A one by one look that is not drawn, for a frame that needs a child but must show nothing.
Look nothing() {
  Look l = Look::rect(box(1, 1), 0);
  l.drawn = false;
  return l;
}

// The rabbit lying on its side on the bed, head to the right: a drawing that takes no presses,
// so that a press on the body reaches the spots on it.
rt::Factory figure(const std::string& caption, double legLift) {
  // The lift is subtracted from y, which moves a limb up. A lift of 30 raises the back leg and paw
  // by 30 and the front ones by 15; 0 leaves all four on the bed.
  return [caption, legLift] {
    auto p = rt::make<Picture>(std::vector<Part>{
        {Look::rect({240, 318, 450, 50}, 0x90CAF9), 0, 0, "bed"},
        {Look::ellipse({265, 272, 110, 62}, furDark), 0, -legLift, "backLeg"},
        {Look::ellipse({228, 290, 52, 36}, furDark), 0, -legLift, "backPaw"},
        {Look::ellipse({568, 258, 96, 62}, furDark), 0, -legLift / 2, "frontLeg"},
        {Look::ellipse({636, 272, 50, 36}, furDark), 0, -legLift / 2, "frontPaw"},
        {Look::ellipse({280, 90, 320, 220}, fur), 0, 0, "body"},
        {Look::ellipse({255, 160, 44, 44}, 0xFFFFFF), 0, 0, "tail"},
        {Look::ellipse({508, 68, 144, 124}, fur), 0, 0, "head"},
        {Look::ellipse({540, 4, 30, 80}, earPink), 0, 0, "earLeft"},
        {Look::ellipse({590, 10, 30, 80}, earPink), 0, 0, "earRight"},
        {Look::ellipse({620, 108, 12, 14}, color::ink), 0, 0, "eye"},
        {Look::ellipse({645, 140, 12, 9}, 0xE91E63), 0, 0, "nose"},
        {captioned(Look::round({330, 336, 260, 24}, color::white), "Rabbit: " + caption, 13), 0, 0,
         "caption"},
    });
    p->mouseEnabled = false;
    return std::shared_ptr<rt::DisplayObject>(p);
  };
}

// Places the rows of one table that belong to the given body part, under the names the scene looks
// them up by. For body part 1, kDust yields d1 at 566, 100 and d3 at 604, 100. The arguments are
// passed on as copies, not moved, because they are used again for each matching row.
template <class T, std::size_t N, class... A>
void placeAll(rt::Clip& part, int bodyPart, const std::array<rt1::TargetPlace, N>& table,
              A... args) {
  for (const rt1::TargetPlace& t : table)
    if (t.bodyPart == bodyPart) part.place(std::string(t.name), made<T>(args...)).pos(t.x, t.y);
}

// One body part with its targets; its own drawing is the rabbit's (the figure).
rt::Factory bodyPart(int n) {
  return [n] {
    auto bp = rt::make<rt::Clip>();
    placeAll<DustSpot_RT1>(*bp, n, rt1::kDust, false);
    placeAll<DustSpot_RT1>(*bp, n, rt1::kScratches, true);
    placeAll<pains_19>(*bp, n, rt1::kSoreSpots);
    placeAll<Mc_kata_41>(*bp, n, rt1::kThorns);
    // The wound rows serve twice: w3 is placed here, then its bandage at the same 528, 168, named
    // b3 by swapping the first letter.
    placeAll<Wound_RT1>(*bp, n, rt1::kWounds);
    // The bandage lies on its wound, above it.
    for (const rt1::TargetPlace& w : rt1::kWounds)
      if (w.bodyPart == n)
        bp->place("b" + std::string(w.name.substr(1)), made<Mc_bandageall_26>()).pos(w.x, w.y);
    bp->stop();
    return std::shared_ptr<rt::DisplayObject>(bp);
  };
}

// The row order sets the frame numbers of the patient: the first row is frame 1, so "laugh" is
// frame 3.
struct PoseRow {
  const char* label;
  rt::Factory picture;
};
}  // namespace

RabbitPose_RT1::RabbitPose_RT1(const std::string& caption, int total) {
  frames(total);
  // The drawing depends on the caption's wording: the legs are raised only if it contains "leg".
  // Rewording a leg-lifting caption without that word would lay the legs down again.
  const bool legUp = caption.find("leg") != std::string::npos;
  place("figure", figure(caption, legUp ? 30 : 0));
  for (int n = 1; n <= 5; ++n) place("bp" + std::to_string(n), bodyPart(n));
}

Rabbitlaugh_64::Rabbitlaugh_64() : RabbitPose_RT1("laughing, ha ha!", 10) {
  action(7, [this] { tellScene(*this, [](Step_RT1& s) { s.afterLaugh(); }); });
}

Rabbitlegup_62::Rabbitlegup_62() : RabbitPose_RT1("ouch! lifts a leg", 13) {
  action(13, [this] {
    // Stops before telling the scene, so the picture cannot run on from its last frame to the
    // first and lift the leg again.
    stop();
    tellScene(*this, [](Step_RT1& s) { s.patientTo("shaking"); });
  });
}

Rabbitlegup2_63::Rabbitlegup2_63() : RabbitPose_RT1("ouch! lifts a back leg", 14) {
  action(14, [this] {
    stop();
    tellScene(*this, [](Step_RT1& s) { s.patientTo("shaking"); });
  });
}

Rabbitfrontbodybed_14::Rabbitfrontbodybed_14() {
  const PoseRow poses[] = {
      {"shaking", made<RabbitPose_RT1>(std::string("shivering, unwell"), 1)},
      {"normal", made<RabbitPose_RT1>(std::string("feeling better"), 1)},
      {"laugh", made<Rabbitlaugh_64>()},
      {"legup1", made<Rabbitlegup_62>()},
      {"legup2", made<Rabbitlegup2_63>()},
  };
  // Taken from the table, so a new row brings its own frame, label and picture.
  const int total = int(std::size(poses));
  frames(total);
  for (int f = 1; f <= total; ++f) {
    label(f, poses[f - 1].label);
    // Each picture has the same child name but lasts a single frame, so "inrabbit" means the
    // picture of the current pose, with that picture's own targets.
    place("inrabbit", poses[f - 1].picture, f, f);
    action(f, [this] {
      stop();
      tellScene(*this, [](Step_RT1& s) { s.setVisibility(); });
    });
  }
}

DustSpot_RT1::DustSpot_RT1(bool scratch) {
  frames(2);
  label(2, "blank");
  // Makes a press land on the spot itself and not on the look inside it.
  mouseChildren = false;
  if (scratch)
    place("look", captioned(Look::rect(box(26, 8), scratchRed), "", 8), 1, 1)
        .pose(Pose{0, 0, 1, 1, -30});
  else
    place("look", captioned(Look::ellipse(box(28, 22), dust), "dust", 8), 1, 1);
  // The pointer flag is set on entering a frame, not once at the start, so a spot sent back to
  // frame 1 can be worked on again.
  action(1, [this] {
    stop();
    mouseEnabled = true;
  });
  action(2, [this] {
    stop();
    mouseEnabled = false;
  });
}

pains_19::pains_19() {
  frames(3);
  label(3, "blank");
  place("look", captioned(Look::ellipse(box(26, 22), soreRed), "sore", 8), 1, 1);
  place(
      "insp",
      [] {
        auto puff = rt::make<rt::Clip>();
        puff->frames(8);
        puff->place("dust", Look::ellipse(box(30, 24), 0xFFFFFF), 1, 8)
            .at(1, Pose{0, 0, 1, 1})
            .at(8, Pose{0, 0, 1.2, 1.2, 0, 0.5});
        // The actions capture a plain pointer because the puff holds them; a shared pointer would
        // make the puff own itself and never be freed. The puff rests at 1 until it is played,
        // then at 8.
        puff->action(1, [p = puff.get()] { p->stop(); });
        puff->action(8, [p = puff.get()] { p->stop(); });
        puff->mouseEnabled = false;
        return std::shared_ptr<rt::DisplayObject>(puff);
      },
      2, 2);
  action(1, [this] {
    stop();
    mouseEnabled = true;
    mouseChildren = false;
  });
  action(2, [this] {
    stop();
    mouseEnabled = false;
    mouseChildren = true;
  });
  // Sets no pointer flags of its own, so those of the frame left behind stay in force.
  action(3, [this] { stop(); });
}

Mc_kata_41::Mc_kata_41() {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  // The thorn reaches from y -22 to 2, so its point is near the origin. The tilt turns it about
  // that origin, which keeps the point at the thorn's place in the table.
  place("look", captioned(Look::rect({-3, -22, 6, 24}, thornBrown), "", 8), 1, 1)
      .pose(Pose{0, 0, 1, 1, 20});
  place("hole", Look::ellipse(box(5, 5), soreRed), 2, 2);
  stopAtEveryFrame(*this);
}

Wound_RT1::Wound_RT1() {
  frames(2);
  label(2, "covered");
  mouseChildren = false;
  place("look", captioned(Look::ellipse(box(28, 20), woundRed), "cut", 8), 1, 1);
  // Keeps a "look" child on the covered frame while only the bandage above it is to be seen.
  place("look", nothing(), 2, 2);
  action(1, [this] {
    stop();
    mouseEnabled = true;
  });
  action(2, [this] {
    stop();
    mouseEnabled = false;
  });
}
