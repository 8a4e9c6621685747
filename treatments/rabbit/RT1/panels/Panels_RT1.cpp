/*
 * Draws the two choice panels through one shared builder, fed with a table of twelve items and the
 * name of a close button. A panel halts when shut, open and closed again, so outside code has to
 * play it on from each rest. Only the bandage panel reports to the scene once it has closed.
 */
#include "treatments/rabbit/RT1/panels/Panels_RT1.hpp"

#include <array>
#include <string>

#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Targets_RT1.hpp"

namespace {
using namespace art;
using rt::Look;
using rt::Pose;

// The panel's frames and its twelve choices in four columns of three.
void itemPanel(rt::Clip& p, const std::string& title, const std::array<rt1::Choice, 12>& items,
               const std::string& closeButton) {
  p.frames(6);
  p.label(4, "end");
  p.label(5, "goback");
  p.place("shade", panelShade(), 2, 5);
  p.place("frame", Look::round({170, 80, 460, 320}, color::panel), 2, 5)
      .at(2, Pose{100, 60, 0.5, 0.5})
      .at(4, Pose{0, 0})
      .at(5, Pose{100, 60, 0.5, 0.5});
  // Title, choices and close button exist on frame 4 only, so nothing can be chosen while the
  // panel moves.
  p.place("title", text(title, {200, 92, 400, 28}, {18, color::ink, true}), 4, 4);
  // Rows fill from left to right: item 5 gets column 1 and row 1, so it stands at x 355, y 250.
  int i = 0;
  for (const rt1::Choice& c : items) {
    const double x = 265 + 90 * (i % 4);
    const double y = 170 + 80 * (i / 4);
    p.place(std::string(c.name),
            button(captioned(Look::round(box(76, 60), c.color), std::string(c.caption), 13)), 4, 4)
        .pos(x, y);
    ++i;
  }
  p.place(closeButton, button(Look::round(box(44, 44), color::red, "X")), 4, 4).pos(610, 100);
  p.action(1, [&p] { p.stop(); });
  p.action(4, [&p] { p.stop(); });
  p.action(6, [&p] { p.stop(); });
}
}  // namespace

Mc_pet_bandage_165::Mc_pet_bandage_165() {
  itemPanel(*this, "Pick a colour for the bandage", rt1::kBandageColors, "btnBandageClose");
  label(6, "bandagepanelEnd");
  action(6, [this] {
    stop();
    tellScene(*this, [](Step_RT1& s) { s.bandagePanel.closed(s); });
  });
}

Mc_pet_spary_175::Mc_pet_spary_175() {
  itemPanel(*this, "Pick a spray that smells nice", rt1::kSprays, "btnSprayClose");
}
