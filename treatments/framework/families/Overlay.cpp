#include "treatments/framework/families/Overlay.hpp"

#include "treatments/framework/TreatmentStep.hpp"

void Overlay::open(TreatmentStep& step) {
  step.GameState_T = state;
  step.promptOff();
  if (auto c = step.clip(clip)) {
    step.setChildIndex(c.get(), step.numChildren() - 1);
    c->gotoAndPlay(2);
  }
}

void Overlay::opened(TreatmentStep& step) {
  if (closeUp) step.showCloseUp();
}

bool Overlay::isOpen(const TreatmentStep& step) const { return step.GameState_T == state; }

void Overlay::close(TreatmentStep& step) {
  step.GameState_T = "menu";
  if (auto c = step.clip(clip)) {
    if (!closeLabel.empty() && c->hasLabel(closeLabel))
      c->gotoAndPlay(closeLabel);
    else
      c->gotoAndStop(1);
  }
  if (closeUp) step.backFromCloseUp();
  if (promptOnClose) step.promptOn();
  if (afterClose) afterClose();
}

bool Overlay::choose(TreatmentStep& step, const std::string& name) {
  if (itemPrefix.empty() || name.rfind(itemPrefix, 0) != 0 || !step.standsAtEnd(clip)) return false;
  if (step.currentFrame() != 1) return false;  // the choice acts on the treatment frame only
  if (auto i = step.clip(icon); i && i->hasLabel(name)) i->gotoAndStop(name);
  close(step);
  return true;
}

std::function<void()> Overlay::backRow(TreatmentStep& step) {
  return [this, &step] { close(step); };
}
