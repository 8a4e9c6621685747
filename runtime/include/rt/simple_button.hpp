#pragma once
// A button with up, over and down looks and a hit area; it takes the pointer as a whole.

#include "rt/display_object.hpp"

namespace rt {

class SimpleButton : public DisplayObject {
 public:
  enum class State { Up, Over, Down };
  SimpleButton() {
    displayKind_ = DisplayKind::Button;
    buttonMode = true;
  }
  explicit SimpleButton(std::string name, Look up);
  Look upState, overState, downState;
  Look hitArea;  // empty: the up look's box
  bool enabled = true;
  State state = State::Up;

  const Look& currentLook() const;
  std::optional<Rect> ownBounds() const override;
  bool ownShapeContains(Point p) const override;
};

}  // namespace rt
