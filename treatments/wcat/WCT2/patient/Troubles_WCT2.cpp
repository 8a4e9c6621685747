#include "treatments/wcat/WCT2/patient/Troubles_WCT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/framework/art/Bandage.hpp"
#include "treatments/wcat/WCT2/Step_WCT2.hpp"

namespace {
using namespace art;
using rt::Look;

constexpr std::uint32_t steel = 0x78909C;
constexpr std::uint32_t swelling = 0x9FA8DA;
constexpr std::uint32_t blood = 0xC62828;

// Nothing drawn and no presses: the parts of a clip that stands for a picture.
void deaf(rt::Clip& c) {
  c.mouseEnabled = false;
  c.mouseChildren = false;
}
}  // namespace

needle_14::needle_14() {
  frames(3);
  label(3, "blank");
  deaf(*this);
  place("look", captioned(Look::round(box(10, 40), steel), "", 8), 1, 1).at(1, {0, 0, 1, 1, -20});
  place("label", text("needle", {-24, -34, 48, 14}, {10, color::ink, true}), 1, 1);
  place("look", Look::round(box(8, 30), 0xCFD8DC), 2, 2).at(2, {0, -30});
  stopAtEveryFrame(*this);
}

spiringg_16::spiringg_16() {
  frames(SPRUNG + 1);
  label(SPRUNG + 1, "blank");
  deaf(*this);
  place("look", Look::round(box(10, 40), steel), 1, SPRUNG)
      .at(1, {0, 0, 1, 1, 20})
      .at(SPRUNG, {40, -90, 1, 1, 340});
  place("label", text("spring needle", {-40, -38, 80, 14}, {10, color::ink, true}), 1, 1);
  place("boing", text("boing!", {-30, -60, 60, 18}, {14, color::red, true}), 2, SPRUNG);
  action(1, [this] { stop(); });
  action(2, [this] { tellScene(*this, [](Step_WCT2& s) { s.busy = true; }); });
  action(SPRUNG, [this] {
    stop();
    tellScene(*this, [](Step_WCT2& s) { s.afterSpecialNeedle(); });
  });
  action(SPRUNG + 1, [this] { stop(); });
}

icespot_22::icespot_22() {
  frames(2);
  label(2, "blank");
  mouseChildren = false;
  place("look", captioned(Look::ellipse(box(40, 34), swelling), "swollen", 8), 1, 1);
  stopAtEveryFrame(*this);
}

burnspotcopy2_12::burnspotcopy2_12() {
  frames(HEALED + 1);
  label(HEALED + 1, "blank");
  deaf(*this);  // the ointment's tip is tested, not the finger
  const char* captions[] = {"bleeding", "sore", "a little"};
  for (int f = 1; f <= 3; ++f)
    place("look", captioned(Look::ellipse(box(40 - 5 * f, 32 - 4 * f), blood), captions[f - 1], 8),
          f, f);
  place("look", captioned(Look::ellipse(box(18, 14), 0xFFCDD2), "", 7), HEALED, HEALED);
  stopAtEveryFrame(*this);
  action(HEALED, [this] {
    stop();
    tellScene(*this, [name = name](Step_WCT2& s) { s.afterBloodSpot(name); });
  });
}

cutstitch_33::cutstitch_33() {
  frames(2);
  label(2, "stich");
  mouseChildren = false;
  place("look", captioned(Look::round(box(64, 18), 0xAD1457), "cut", 9), 1, 1);
  place("look", captioned(Look::round(box(64, 18), 0xF8BBD0), "stitched", 9), 2, 2);
  stopAtEveryFrame(*this);
}

cat_hand_banage_34::cat_hand_banage_34() {
  frames(CUT + 1);
  label(CUT + 1, "blank");
  deaf(*this);
  place("inb", made<BandageOnPatient>(90.0, 40.0, 11.0), 1, CUT);
  place("snip", text("snip snip", {-40, -40, 80, 18}, {13, color::ink, true}), 2, CUT)
      .at(2, {-30, 0})
      .at(CUT, {30, 0});
  action(1, [this] { stop(); });
  action(2, [this] { tellScene(*this, [](Step_WCT2& s) { s.isClickable = true; }); });
  // The cut shows the chosen colour to its end.
  for (int f : {6, 8, 11, 12, 14, 17, 18})
    action(f, [this] {
      auto inb = childAs<rt::Clip>("inb");
      if (inb && inb->hasLabel(Step_WCT2::currentBandage))
        inb->gotoAndStop(Step_WCT2::currentBandage);
    });
  action(CUT, [this] {
    stop();
    tellScene(*this, [](Step_WCT2& s) { s.afterScissor(); });
  });
  action(CUT + 1, [this] { stop(); });
}

catnail_37::catnail_37() {
  frames(2);
  deaf(*this);
  place("look", captioned(Look::round(box(16, 16), 0x8D6E63), "", 7), 1, 1);
  place("look", captioned(Look::round(box(16, 16), 0xFFF8E1), "", 7), 2, 2);
  stopAtEveryFrame(*this);
}

pains_9::pains_9() {
  frames(8);
  label(8, "blank");
  deaf(*this);
  place("look", text("ow ow", {-30, -10, 60, 20}, {13, color::red, true}), 1, 7)
      .at(1, {0, 0, 1, 1})
      .at(4, {0, -4, 1.2, 1.2})
      .at(7, {0, 0, 1, 1});
  action(7, [this] { gotoAndPlay(1); });
  action(8, [this] { stop(); });
}
