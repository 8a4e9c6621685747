#include "treatments/wcat/WCT2/patient/MC_catypaw_6.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/PatientPoses.hpp"
#include "treatments/wcat/WCT2/Layout_WCT2.hpp"
#include "treatments/wcat/WCT2/Step_WCT2.hpp"
#include "treatments/wcat/WCT2/patient/Troubles_WCT2.hpp"

namespace {
using namespace art;
using namespace layout_wct2;
using rt::Look;

constexpr std::uint32_t fur = 0xF5F5F5;
constexpr std::uint32_t furLine = 0xB0BEC5;

template <class T, std::size_t N>
void placeOn(rt::Clip& c, std::string_view part, const std::array<Target, N>& targets) {
  for (const Target& t : targets)
    if (t.part == part) c.place<T>(std::string(t.name)).pos(t.at.x, t.at.y);
}

// One body part with the troubles that lie on it.
rt::Factory bodyPart(const layout_wct2::Part& p) {
  return [p] {
    auto c = rt::make<rt::Clip>();
    const bool round = p.name == "head" || p.name == "body";
    Look look = round ? Look::ellipse(box(p.w, p.h), fur) : Look::round(box(p.w, p.h), fur);
    look.line = furLine;
    c->place("fur", look);
    if (p.name == "head") {
      c->place("ear1", Look::ellipse(box(34, 40), fur)).pos(-46, -46);
      c->place("ear2", Look::ellipse(box(34, 40), fur)).pos(46, -46);
      c->place("fur2", Look::ellipse(box(p.w, p.h), fur));
      c->place("eye1", Look::ellipse(box(12, 14), color::ink)).pos(-22, -6);
      c->place("eye2", Look::ellipse(box(12, 14), color::ink)).pos(22, -6);
      c->place("nose", Look::ellipse(box(12, 8), 0xF48FB1)).pos(0, 10);
      c->place("mouth", Look::ellipse(box(26, 10), 0xD81B60)).pos(MOUTH.x, MOUTH.y);
    }
    if (p.name == "paw1") {
      c->place<pains_9>("smoke").pos(SORE.x, SORE.y);
      c->place<cutstitch_33>("cut1").pos(CUT.x, CUT.y);
      c->place<cat_hand_banage_34>("bandage1").pos(CUT.x, CUT.y);
      for (std::size_t i = 0; i < NAILS.size(); ++i)
        c->place<catnail_37>("catn" + std::to_string(i + 1)).pos(NAILS[i].x, NAILS[i].y);
    }
    placeOn<burnspotcopy2_12>(*c, p.name, BLOOD_SPOTS);
    placeOn<icespot_22>(*c, p.name, ICE_SPOTS);
    for (const Target& t : NEEDLES)
      if (t.part == p.name) {
        if (t.name == "needle5")
          c->place<spiringg_16>(std::string(t.name)).pos(t.at.x, t.at.y);
        else
          c->place<needle_14>(std::string(t.name)).pos(t.at.x, t.at.y);
      }
    c->stop();
    return std::shared_ptr<rt::DisplayObject>(c);
  };
}

void catTo(const rt::DisplayObject& pose, const std::string& label) {
  tellScene(pose, [&](Step_WCT2& s) { s.patientTo(label); });
}

// Poses by frame: the two rests, then the ones the steps ask for.
const PatientPose kPoses[] = {
    {"sad", made<CatPose_WCT2>(std::string("poorly cat"), 1)},
    {"normal", made<CatPose_WCT2>(std::string("feeling better"), 1)},
    {"meow", made<catymeow_40>()},
    {"no", made<catyno_45>()},
    {"happy", made<catyhappypaw_43>()},
    {"handup", made<catyopaw_39>()},
    {"removeSpclneedle", made<catyspringpaw_41>()},
    {"scissorAnim", made<catysadscissorcutcopy_47>()},
    {"eat", made<catyeatpaw_44>()},
};
}  // namespace

MC_catypaw_6::MC_catypaw_6() { placePoses(*this, "incat", kPoses); }

CatPose_WCT2::CatPose_WCT2(const std::string& caption, int total) {
  frames(total);
  for (const layout_wct2::Part& p : PARTS)
    place(std::string(p.name), bodyPart(p)).pos(p.at.x, p.at.y);
  place("caption", text(caption, {-290, -185, 170, 40}, {15, color::ink, true}));
  if (auto c = child("caption")) c->mouseEnabled = false;
}

catyhappypaw_43::catyhappypaw_43() : CatPose_WCT2("happy cat", 10) {
  action(5, [this] { tellScene(*this, [](Step_WCT2& s) { s.afterLaugh(); }); });
}

catymeow_40::catymeow_40() : CatPose_WCT2("meow!", 17) {
  action(3, [this] { tellScene(*this, [](Step_WCT2& s) { s.playEffects("catneg2"); }); });
  action(17, [this] {
    stop();
    tellScene(*this, [](Step_WCT2& s) { s.afterMeow(); });
  });
}

catyno_45::catyno_45() : CatPose_WCT2("no, not the needle!", 12) {
  action(11, [this] { tellScene(*this, [](Step_WCT2& s) { s.afterNo(); }); });
}

catyopaw_39::catyopaw_39() : CatPose_WCT2("ouch! paw up", 10) {
  action(10, [this] {
    stop();
    catTo(*this, "sad");
  });
}

catyspringpaw_41::catyspringpaw_41() : CatPose_WCT2("boing! a spring needle", 16) {
  action(16, [this] {
    stop();
    catTo(*this, "sad");
  });
}

catysadscissorcutcopy_47::catysadscissorcutcopy_47()
    : CatPose_WCT2("holding still: snip snip", 21) {
  action(21, [this] {
    stop();
    catTo(*this, "sad");
  });
}

catyeatpaw_44::catyeatpaw_44() : CatPose_WCT2("yum yum", 16) {
  action(16, [this] {
    stop();
    tellScene(*this, [](Step_WCT2& s) { s.afterEat(); });
  });
}
