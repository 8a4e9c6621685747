/*
 * Moves the color panel between its shown and hidden x and turns presses and drops into callbacks.
 * showPanel sets panelShown, which choose needs, and a successful choice clears it again through
 * hidePanel, so one opening gives at most one color.
 */
#include "treatments/framework/families/BandageAndBin.hpp"

#include "rt/stage.hpp"
#include "rt/tween.hpp"
#include "treatments/framework/TreatmentStep.hpp"

namespace {
constexpr double SLIDE_SECONDS = 0.4;

void slide(TreatmentStep& step, const std::string& name, double x) {
  auto p = step.child(name);
  rt::Stage* stage = rt::Stage::current();
  if (!p || !stage) return;
  stage->tweens().to(p, rt::TweenProperty::X, x, SLIDE_SECONDS);
}
}  // namespace

void BandageAndBin::showPanel(TreatmentStep& step) {
  panelShown = true;
  if (auto p = step.child(panel)) p->visible = true;
  slide(step, panel, shownX);
}

void BandageAndBin::hidePanel(TreatmentStep& step) {
  panelShown = false;
  // The panel stays visible here, so that it is seen sliding out.
  slide(step, panel, hiddenX);
}

bool BandageAndBin::choose(TreatmentStep& step, const std::string& name) {
  if (!panelShown || name.empty()) return false;
  // rfind from position 0 can match at the start only: with "red_", "red_2" passes and "old_red_2"
  // does not.
  if (!colorPrefix.empty() && name.rfind(colorPrefix, 0) != 0) return false;
  auto p = step.clip(panel);
  if (!p || !p->getChildByName(name)) return false;
  color = name;
  hidePanel(step);
  if (onColor) onColor(color);
  return true;
}

bool BandageAndBin::dropInBin(TreatmentStep& step) {
  if (!step.heldOver(bin)) return false;
  step.removeDragObject();
  if (onBinned) onBinned();
  return true;
}
