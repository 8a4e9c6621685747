#include "treatments/framework/families/Overlay.hpp"

#include <utility>

void Overlay::open(TreatmentStep& step) {
  step.GameState_T = state;
  step.promptOff();
  if (!openCue.empty()) step.playEffects(openCue);
  if (rewind) rewind();
  if (onOpen) onOpen();
  if (auto c = step.clip(clip)) {
    if (onTop) step.setChildIndex(c.get(), step.numChildren() - 1);
    step.raiseBackButtonOver(*c);
    if (onTop) step.raiseHands();
    if (fresh) c->gotoAndStop(1);
    c->gotoAndPlay(2);
  }
}

void Overlay::opened(TreatmentStep& step) {
  if (closeUp) step.showCloseUp();
}

bool Overlay::isOpen(const TreatmentStep& step) const { return step.GameState_T == state; }

// A popup opened over the overlay keeps its state: the overlay gives "menu" back only from
// its own state, and leaves "menu" for the exit popup's No where the popup opened over it.
void Overlay::leaveState(TreatmentStep& step) const {
  if (isOpen(step)) step.GameState_T = "menu";
  if (step.stateUnderExit == state) step.stateUnderExit = "menu";
}

void Overlay::close(TreatmentStep& step) {
  leaveState(step);
  leaveBy(step, closeLabel, true);
}

void Overlay::closeByBack(TreatmentStep& step) {
  leaveState(step);
  if (onBack) onBack();
  leaveBy(step, backLabel, false);
}

void Overlay::leaveBy(TreatmentStep& step, const std::string& label, bool play) {
  auto c = step.clip(clip);
  if (c && !label.empty() && c->hasLabel(label)) {
    if (play)
      c->gotoAndPlay(label);
    else
      c->gotoAndStop(label);
    return;  // the clip's frame there calls closed()
  }
  if (c) c->gotoAndStop(1);
  closed(step);
}

void Overlay::closed(TreatmentStep& step) {
  // A closing that ends behind the report leaves the scene as it stands: nothing marks or
  // stars, and the clock bar stays shown under the report.
  if (step.levelUp()) return;
  const bool underPopup = step.popupOpen();
  leaveState(step);
  const std::string popupState = step.GameState_T;
  if (closeUp) step.backFromCloseUp();
  if (promptOnClose) step.promptOn();
  if (afterClose) afterClose();
  // The treatment's own end of the close-up may set "menu" too: the popup keeps its state.
  if (underPopup && step.GameState_T == "menu") step.GameState_T = popupState;
}

bool Overlay::choose(TreatmentStep& step, const std::string& name) {
  if (itemPrefix.empty() || name.rfind(itemPrefix, 0) != 0 || !step.standsAtEnd(clip)) return false;
  if (step.currentFrame() != 1) return false;  // the choice acts on the treatment frame only
  if (onChoose) {
    onChoose(name);
    return true;
  }
  if (auto i = step.clip(icon); i && i->hasLabel(name)) i->gotoAndStop(name);
  close(step);
  return true;
}

NameAction Overlay::button(TreatmentStep& step) {
  return {closeButton, [this, &step] { return step.standsAtEnd(clip); },
          [this, &step] {
            if (clickOnClose) step.playSound(step.settings.sounds.click);
            if (onClose) onClose();
            close(step);
          }};
}

BackRow Overlay::backRow(TreatmentStep& step) {
  return {state, [this, &step] { closeByBack(step); }};
}

Overlay bandageColourOverlay(std::function<void()> afterClose,
                             std::function<void(const std::string& colour)> onChoose) {
  return {.clip = "bandagePanel",
          .state = "bandagePanel",
          .closeLabel = "goback",
          .backLabel = "bandageEnd",
          .closeButton = "btnBandageClose",
          .openCue = "popup",
          .clickOnClose = true,
          .promptOnClose = false,
          .afterClose = std::move(afterClose),
          .itemPrefix = "bcolor",
          .onChoose = std::move(onChoose)};
}

Overlay foodPanelOverlay(std::string icon, std::function<void(const std::string& item)> onChoose) {
  return {.clip = "foodPanel",
          .state = "foodPanel",
          .closeLabel = "goback",
          .closeButton = "btnFoodClose",
          .clickOnClose = true,
          .promptOnClose = false,
          .itemPrefix = "FD_",
          .icon = std::move(icon),
          .onChoose = std::move(onChoose)};
}
