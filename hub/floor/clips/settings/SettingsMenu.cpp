/*
 * Builds the settings gear and its column of buttons, and runs the opening and closing. The
 * button's three frames each hold a different set of children: the closed gear, the open panel
 * with its turning gear, and the closing run. The closing run ends by sending the button back to
 * CLOSED, so the menu's cycle depends on that child reaching its last frame.
 */
#include "hub/floor/clips/settings/SettingsMenu.hpp"

#include <utility>

#include "hub/floor/clips/moregames/MoreGames.hpp"
#include "shell/art/Placeholder.hpp"

namespace {
// The panel's column, in the gear's space; the gear stands at (762, 34) on the floor.
constexpr int kColumn = -70;
constexpr int kFirstRow = 66;
// A step of 46 leaves a gap of 6 between neighbours.
constexpr int kRowStep = 46;  // buttons and switches are 40 high
rt::Look panelBackLook() { return rt::Look::round({-160, 36, 180, 380}, art::color::panel); }

rt::Factory panelButton(const char* caption, std::uint32_t fill) {
  using namespace art;
  return button(captioned(rt::Look::round(box(120, 40), fill), caption, 16));
}
// Takes either gear, as both name their ring "circlebtn"; without such a child nothing happens.
void lightRing(rt::Container& gear) {
  if (auto ring = gear.childAs<rt::Clip>("circlebtn")) ring->gotoAndStop(2);
}
}  // namespace

settingsbuton_881::settingsbuton_881() {
  using namespace art;
  buttonMode = true;
  frames(CLOSING);
  place("gearLook", shape(captioned(rt::Look::ellipse(box(58, 58), color::lilac), "Settings", 12)),
        CLOSED, CLOSED);
  place<stettiinn_900>("settingBtn", OPEN, OPEN);
  place<SettingsPanel_GamePlay>("inbtns", OPEN, OPEN);
  // Shares the name "inbtns" with the open panel, so a lookup by that name finds a different type
  // on each of the two frames.
  place<btndisappear_901>("inbtns", CLOSING, CLOSING);
  restAt(CLOSED);
  openAt(OPEN);
  // While the panel folds, its children take no taps.
  action(CLOSING, [this] { mouseChildren = false; });
}

SettingsPanel_GamePlay::SettingsPanel_GamePlay() {
  using namespace art;
  // The gear sits near the stage's right edge, so the panel hangs to its left, one column of
  // buttons with the two sound switches one above the other.
  place("panelBack", shape(panelBackLook()));
  int y = kFirstRow;
  // Returns the current y and moves it on by one step, so the order of the statements below is the
  // order of the rows. The eighth row lands at 66 + 7 × 46 = 388, and the panel's back ends at 36
  // + 380 = 416; a ninth row at 434 would fall outside it.
  auto nextRow = [&y] { return std::exchange(y, y + kRowStep); };
  place("BtnHome", panelButton("Home", color::gold)).pos(kColumn, nextRow());
  place("BtnReset", panelButton("Reset", 0xFFCCBC)).pos(kColumn, nextRow());
  place("BtnCamera", panelButton("Camera", 0xB3E5FC)).pos(kColumn, nextRow());
  place<mc_moregames_898>("BtnMoreGames").pos(kColumn, nextRow());
  placeClass("soundBn", "SoundSymbol_GamePlay").pos(kColumn, nextRow());
  placeClass("soundBnEffects", "SoundSymbol1_GamePlay").pos(kColumn, nextRow());
  // The art's contact and social-page buttons; the floor gives them no action.
  place("BtnContact", panelButton("Contact", color::lilac)).pos(kColumn, nextRow());
  place("BtnSocial", panelButton("Follow us", color::lilac)).pos(kColumn, nextRow());
}

btndisappear_901::btndisappear_901() {
  using namespace art;
  frames(FOLDED);
  // The scale works from the gear's centre, not the panel's top: at 0.1 the back spans y 3.6 to
  // 41.6 instead of 36 to 416, so it folds up into the gear.
  place("panelBack", shape(panelBackLook()))
      .at(1, {0, 0, 1, 1, 0, 0.9})
      .at(FOLDED, {0, 0, 1, 0.1, 0, 0.2});
  place<stettiinncopy_902>("gear");
  action(FOLDED, [this] {
    stop();
    if (auto* button = ownerAs<settingsbuton_881>(1))
      button->gotoAndStop(settingsbuton_881::CLOSED);
  });
}

stettiinn_900::stettiinn_900() {
  using namespace art;
  frames(TURNED);
  place("gearLook", shape(captioned(rt::Look::ellipse(box(58, 58), color::lilac), "Close", 12)))
      .at(1, {0, 0, 1, 1, -90})
      .at(TURNED, {});
  place<GearRing>("circlebtn");
  // Makes a tap read as the gear itself and not as one of its parts.
  action(1, [this] { mouseChildren = false; });
  action(TURNED, [this] {
    stop();
    lightRing(*this);
  });
}

stettiinncopy_902::stettiinncopy_902() {
  using namespace art;
  frames(stettiinn_900::TURNED);
  place("gearLook", shape(captioned(rt::Look::ellipse(box(58, 58), color::lilac), "", 12)))
      .at(1, {})
      .at(stettiinn_900::TURNED, {0, 0, 1, 1, 90});
  place<GearRing>("circlebtn");
  // The ring is lit from the first frame, carrying on from the open gear, whose ring was lit when
  // its turn ended.
  action(1, [this] { lightRing(*this); });
  action(stettiinn_900::TURNED, [this] {
    stop();
    lightRing(*this);
  });
}

GearRing::GearRing() {
  using namespace art;
  mouseEnabled = false;
  frames(2);
  // Only frame 2 has a picture; the plain ring is simply not drawn.
  place("ring", shape(rt::Look::ellipse(box(66, 66), color::gold)), 2, 2)
      .at(2, {0, 0, 1, 1, 0, 0.35});
  // Both frames stop, so the ring changes only when lightRing or other code moves it.
  action(1, [this] { stop(); });
  action(2, [this] { stop(); });
}

void registerSettingsSymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, settingsbuton_881, btndisappear_901, stettiinn_900, stettiinncopy_902);
}
