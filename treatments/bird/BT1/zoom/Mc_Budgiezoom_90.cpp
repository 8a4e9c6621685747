/*
 * Builds the tummy close-up as frame-driven clips: a panel, its inside, the germs and the marks
 * under them. The panel's frame actions tell the scene when it starts to open, stands open, begins
 * to fall silent and has closed. Inside, a germ and its mark are linked only by the number in
 * their names, and a germ that finishes dying turns its mark on by itself.
 */
#include "treatments/bird/BT1/zoom/Mc_Budgiezoom_90.hpp"

#include "shell/art/Placeholder.hpp"
#include "treatments/bird/BT1/Step_BT1.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace {
using namespace art;
using rt::Look;

// Where the germs sit in the close-up: spread over the tummy, none over another.
constexpr rt::Pose germsAt[] = {{300, 200}, {400, 170}, {500, 205},
                                {320, 300}, {420, 290}, {510, 320}};
}  // namespace

Germ_BT1::Germ_BT1(std::string caption, std::uint32_t fill, double w, double h) {
  frames(DEAD + 1);
  label(DEAD + 1, "blank");
  mouseChildren = false;
  place("look", captioned(Look::ellipse(box(w, h), fill), caption, 10, color::white), 1, DEAD - 1)
      .at(1, {0, 0, 1, 1})
      .at(2, {0, 0, 1.2, 1.2})
      .at(DEAD - 1, {0, 0, 0.3, 0.3});
  place("zap", captioned(Look::round(box(50, 20), color::gold), "zap!", 10), 2, DEAD - 1)
      .pos(0, -h / 2 - 8);
  action(1, [this] { stop(); });
  // The mark is found by number: "germ3" loses its first four letters and gives "spot3". The germ
  // must therefore be named germ<N> and lie beside its mark in the same parent; with no such clip
  // there, it dies without leaving a mark.
  action(DEAD, [this] {
    stop();
    auto* inside = dynamic_cast<rt::Clip*>(parent());
    const std::string mark = "spot" + name.substr(std::string("germ").size());
    if (auto m = inside ? inside->childAs<rt::Clip>(mark) : nullptr) m->gotoAndStop(2);
  });
  action(DEAD + 1, [this] { stop(); });
}

jkvhjkhk_105::jkvhjkhk_105() : Germ_BT1("germ", 0x7B1FA2, 56, 48) {}
fgxdfgdg_97::fgxdfgdg_97() : Germ_BT1("germ", 0x2E7D32, 50, 50) {}
dzfdfggfg_100::dzfdfggfg_100() : Germ_BT1("germ", 0xC62828, 60, 42) {}
gcfhfh_92::gcfhfh_92() : Germ_BT1("germ", 0xEF6C00, 48, 54) {}
hjvgjgj_102::hjvgjgj_102() : Germ_BT1("germ", 0x283593, 54, 46) {}

GermMark_BT1::GermMark_BT1() {
  frames(3);
  label(3, "blank");
  mouseEnabled = false;
  mouseChildren = false;
  place("look", Look::ellipse(box(34, 24), 0xF8BBD0), 2, 2);
  stopAtEveryFrame(*this);
}

BudgieZoomInside_BT1::BudgieZoomInside_BT1() {
  place("tummy", Look::ellipse({230, 110, 340, 270}, 0xA5D6A7));
  place("title", text("Inside the tummy", {250, 84, 300, 22}, {14}));
  // Five kinds for six germs, so the third kind comes again as the sixth. This list and germsAt
  // both need at least Step_BT1::GERMS entries, as the loops index them without a check.
  const rt::Factory kinds[] = {made<jkvhjkhk_105>(), made<fgxdfgdg_97>(), made<dzfdfggfg_100>(),
                               made<gcfhfh_92>(),    made<hjvgjgj_102>(), made<dzfdfggfg_100>()};
  // The marks go in before the germs at the same poses, so a living germ lies over its mark.
  for (int i = 0; i < Step_BT1::GERMS; ++i)
    place("spot" + std::to_string(i + 1), made<GermMark_BT1>()).pose(germsAt[i]);
  for (int i = 0; i < Step_BT1::GERMS; ++i)
    place("germ" + std::to_string(i + 1), kinds[i]).pose(germsAt[i]);
  stop();
}

Mc_Budgiezoom_90::Mc_Budgiezoom_90() {
  frames(CLOSED_END);
  label(OPEN, "end");
  label(4, "goback1");
  label(5, "goback");
  label(CLOSED_END, "zoomEnd");
  place("shade", panelShade(), OPENING, CLOSED_END - 1);
  place("frame", Look::round({200, 70, 400, 330}, color::panel), OPENING, CLOSED_END - 1)
      .at(OPENING, {100, 60, 0.75, 0.75})
      .at(OPEN, {0, 0})
      .at(CLOSED_END - 1, {100, 60, 0.75, 0.75});
  place<BudgieZoomInside_BT1>("inpanel", OPENING, CLOSED_END - 1);
  // There from frame 3 to 5 only: the button cannot be pressed while the panel is still opening.
  place("btnPanelClose", button(Look::round(box(44, 44), color::red, "X")), OPEN, 5).pos(578, 92);
  action(1, [this] { stop(); });
  action(OPENING, [this] { tellScene(*this, [](Step_BT1& s) { s.setZoomVisibility(); }); });
  action(OPEN, [this] {
    stop();
    tellScene(*this, [](Step_BT1& s) { s.zoomOpened(); });
  });
  // Both ways of closing run through this frame, so the sound is stopped whichever label was
  // played.
  action(BUZZ_STOPS, [this] {
    tellScene(*this, [](Step_BT1& s) {
      s.playEffects("germstop");
      s.setZoomVisibility();
    });
  });
  action(CLOSED_END, [this] {
    stop();
    tellScene(*this, [](Step_BT1& s) { s.zoomPanel.closed(s); });
  });
}
