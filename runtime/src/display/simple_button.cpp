/*
 * Picks the look a button shows for its pointer state and answers bounds and hit tests from its
 * looks, an empty one giving way to upState.
 */
#include "rt/simple_button.hpp"

namespace rt {

SimpleButton::SimpleButton(std::string n, Look up) : upState(up), overState(up), downState(up) {
  displayKind_ = DisplayKind::Button;
  name = std::move(n);
  buttonMode = true;
  overState.fillAlpha = 0.85;
  downState.fillAlpha = 0.7;
}

const Look& SimpleButton::currentLook() const {
  switch (state) {
    case State::Over: return overState.empty() ? upState : overState;
    case State::Down: return downState.empty() ? upState : downState;
    case State::Up: break;
  }
  return upState;
}

std::optional<Rect> SimpleButton::ownBounds() const {
  const Look& l = currentLook();
  if (l.empty()) return std::nullopt;
  return l.box;
}

bool SimpleButton::ownShapeContains(Point p) const {
  if (!enabled) return false;
  // The state plays no part here, so the area that takes the pointer stays put while the shown
  // look changes.
  const Look& hit = hitArea.empty() ? upState : hitArea;
  return !hit.empty() && hit.box.contains(p);
}

}  // namespace rt
