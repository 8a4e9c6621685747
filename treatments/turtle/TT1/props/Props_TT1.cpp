/*
 * Builds the small clips used around the patient: the cotton's icon, the syringe, the x-ray view,
 * two-state props and the bandage colour panel. Most of them stand still on a frame until the
 * scene moves them. The syringe and the colour panel also report back, through tellScene, when
 * they have run their course.
 */
#include "treatments/turtle/TT1/props/Props_TT1.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/turtle/TT1/Step_TT1.hpp"
#include "treatments/turtle/TT1/sound/SoundController_TT1.hpp"

namespace {
using namespace art;
using rt::Look;
}  // namespace

namespace props_tt1 {

rt::Factory prop(double w, double h, std::uint32_t fill, const std::string& caption, double size) {
  return art::shape(captioned(Look::round(box(w, h), fill), caption, size));
}

}  // namespace props_tt1

CottonIcon_TT1::CottonIcon_TT1() {
  frames(2);
  mouseChildren = false;
  place("look", captioned(Look::round(box(64, 56), color::white), "cotton", 11), 1, 1);
  place("look", captioned(Look::round(box(64, 56), color::cream), "cotton (in use)", 11), 2, 2);
  stopAtEveryFrame(*this);
}

injectiontochnecopy2_78::injectiontochnecopy2_78() {
  // One frame past END holds "blank", where the syringe is not placed. Playing stops at END, so
  // "blank" is reached only by going to it.
  frames(END + 1);
  label(END + 1, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("syringe", captioned(Look::round(box(70, 22), 0xE1F5FE), "syringe", 10), 1, END)
      .at(1, {-30, -30})
      .at(END, {-10, -10});
  stopAtEveryFrame(*this);
  // Empty actions take the place of the stops just set on frames 2 to 9, so a play from 2 runs
  // through to END. The loop has to come after stopAtEveryFrame, which would otherwise halt the
  // syringe again.
  for (int f = 2; f < END; ++f) action(f, [] {});
  action(END, [this] {
    stop();
    tellScene(*this, [](Step_TT1& s) { s.afterInjection(); });
  });
}

XrayView_TT1::XrayView_TT1() {
  mouseEnabled = false;
  mouseChildren = false;
  place("body", captioned(Look::ellipse(box(320, 220), 0x263238), "x-ray", 12, color::white));
  // The shell is a clip of its own, so the scene can turn it to the crack while the body stays as
  // it is.
  place("shell", [] {
    auto s = rt::make<rt::Clip>();
    s->frames(2);
    s->place("look", captioned(Look::ellipse(box(240, 150), 0x90A4AE), "bones all fine", 11), 1, 1);
    s->place("look", captioned(Look::ellipse(box(240, 150), 0x90A4AE), "", 11), 2, 2);
    s->place("crack", captioned(Look::round(box(70, 30), 0xFF5252), "crack!", 12, color::white), 2,
             2)
        .pos(40, -20);
    stopAtEveryFrame(*s);
    return std::shared_ptr<rt::DisplayObject>(s);
  });
  stop();
}

TwoLooks_TT1::TwoLooks_TT1(Look first, Look second) {
  frames(2);
  mouseEnabled = false;
  mouseChildren = false;
  place("look", first, 1, 1);
  place("look", second, 2, 2);
  stopAtEveryFrame(*this);
}

// Silences the writing sound once the panel is open, and on closing passes the scene to
// bandagePanel, which takes over from there.
Mc_pet_bandage_149::Mc_pet_bandage_149() : OverlayPanel(bandageColourPanel(OPEN)) {
  onOpen([this] {
    tellScene(*this, [](Step_TT1& s) { s.stopSound(SoundController_TT1::SOUND_WRITE); });
  });
  onClosed([this] { tellScene(*this, [](Step_TT1& s) { s.bandagePanel.closed(s); }); });
}
