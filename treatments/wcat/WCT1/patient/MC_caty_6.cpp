/*
 * Builds the cat as a holder of poses, each put together from the layout's PARTS with the burns,
 * blisters, dirt and smoke of each part placed inside it. Since every pose makes its own clips, a
 * trouble's progress does not carry over by itself when the pose changes. The poses that play send
 * cues to the scene from their frame actions, and two of them end by asking the scene for "sad".
 */
#include "treatments/wcat/WCT1/patient/MC_caty_6.hpp"

#include <algorithm>

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/PatientPoses.hpp"
#include "treatments/wcat/WCT1/Layout_WCT1.hpp"
#include "treatments/wcat/WCT1/Step_WCT1.hpp"
#include "treatments/wcat/WCT1/patient/Troubles_WCT1.hpp"

namespace {
using namespace art;
using namespace layout_wct1;
using rt::Look;

constexpr std::uint32_t fur = 0xF5F5F5;
constexpr std::uint32_t furLine = 0xCFD8DC;

// One body part with the troubles that lie on it.
rt::Factory bodyPart(const layout_wct1::Part& p) {
  // The part is captured by value, so the factory can run later, once for each pose, without
  // relying on the reference it was given.
  return [p] {
    auto c = rt::make<rt::Clip>();
    const bool round = p.name == "head" || p.name == "body";
    Look look = round ? Look::ellipse(box(p.w, p.h), fur) : Look::round(box(p.w, p.h), fur);
    look.line = furLine;
    c->place("fur", look);
    if (p.name == "head") {
      c->place("ear1", Look::ellipse(box(34, 40), fur)).pos(-48, -52);
      c->place("ear2", Look::ellipse(box(34, 40), fur)).pos(48, -52);
      // This second ellipse has the size of the head and comes after the ears, so it hides the
      // part of each ear that overlaps the head.
      c->place("fur2", Look::ellipse(box(p.w, p.h), fur));
      c->place("eye1", Look::ellipse(box(12, 14), color::ink)).pos(-22, 10);
      c->place("eye2", Look::ellipse(box(12, 14), color::ink)).pos(22, 10);
      c->place("nose", Look::ellipse(box(12, 8), 0xF48FB1)).pos(0, 26);
    }
    // The bandage comes after the big burn at the same point, so it lies over the burn until it is
    // cut.
    if (p.name == "body") {
      c->place<BigSpot_WCT1>("bigspot").pos(BIGSPOT.x, BIGSPOT.y);
      c->place<cat_stomch_bandage_30>("bandage1").pos(BIGSPOT.x, BIGSPOT.y);
    }
    // Each trouble takes its layout name as its child name, which is what lets the scene reach it
    // by a path of part and name, as pathOf builds it.
    for (const Target& t : BURNS_AT)
      if (t.part == p.name) c->place<burnspot_18>(std::string(t.name)).pos(t.at.x, t.at.y);
    for (const Target& t : BLISTERS_AT)
      if (t.part == p.name) c->place<brunbbbl_28>(std::string(t.name)).pos(t.at.x, t.at.y);
    for (const Target& t : DIRT_AT)
      if (t.part == p.name) c->place<dirt_20>(std::string(t.name)).pos(t.at.x, t.at.y);
    if (std::find(SMOKY.begin(), SMOKY.end(), p.name) != SMOKY.end())
      c->place<smoke01pp_95>("smoke").pos(p.w / 4, -p.h / 2);
    c->stop();
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

void patientTo(const rt::DisplayObject& pose, const std::string& label) {
  tellScene(pose, [&](Step_WCT1& s) { s.patientTo(label); });
}

// Poses by frame; the last four are in the art but no step of this treatment uses them.
const PatientPose kPoses[] = {
    {"sad", made<CatPose_WCT1>(std::string("poorly cat"), 1)},
    {"meow", made<catymeow_61>()},
    {"happy", made<catyhappy_55>()},
    {"panja", made<catypanja_56>()},
    {"scissorDrop", made<catyscissordrop_62>()},
    {"hurt", made<CatPose_WCT1>(std::string("ouch"), 1)},
    {"cry", made<CatPose_WCT1>(std::string("crying"), 1)},
    {"sleep", made<CatPose_WCT1>(std::string("asleep"), 1)},
    {"normal", made<CatPose_WCT1>(std::string("well cat"), 1)},
};
}  // namespace

MC_caty_6::MC_caty_6() { placePoses(*this, "incat", kPoses); }

CatPose_WCT1::CatPose_WCT1(const std::string& caption, int total) {
  frames(total);
  // Arms and legs first, the body over them, the head on top.
  for (const char* name :
       {"arm1", "arm2", "hand1", "hand2", "leg1", "leg2", "foot1", "body", "head"})
    for (const layout_wct1::Part& p : PARTS)
      if (p.name == name) place(std::string(p.name), bodyPart(p)).pos(p.at.x, p.at.y);
  place("caption", text(caption, {-90, -205, 180, 24}, {15, color::ink, true}));
  if (auto c = child("caption")) c->mouseEnabled = false;
}

catyhappy_55::catyhappy_55() : CatPose_WCT1("happy cat", 10) {
  action(5, [this] { tellScene(*this, [](Step_WCT1& s) { s.afterLaugh(); }); });
}

catymeow_61::catymeow_61() : CatPose_WCT1("meow!", 15) {
  action(5, [this] { tellScene(*this, [](Step_WCT1& s) { s.playEffects("catneg2"); }); });
  // The pose stops before it asks for "sad": that request can replace this very clip, so it comes
  // last and nothing touches the clip afterwards.
  action(15, [this] {
    stop();
    patientTo(*this, "sad");
  });
}

catypanja_56::catypanja_56() : CatPose_WCT1("paw up, feels better", 19) {
  action(2, [this] { tellScene(*this, [](Step_WCT1& s) { s.isClickable = true; }); });
  action(19, [this] {
    stop();
    patientTo(*this, "sad");
  });
}

// No action here stops the clip or asks for another pose, so it loops and cries out on each pass
// until the scene changes the pose.
catyscissordrop_62::catyscissordrop_62() : CatPose_WCT1("scared, keeps still", 10) {
  action(5, [this] { tellScene(*this, [](Step_WCT1& s) { s.playEffects("catneg2"); }); });
}
