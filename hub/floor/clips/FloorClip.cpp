/*
 * Shared steps for the floor's clips: sending a cue up to the floor, stopping on a frame with the
 * children's pointer input off or on, and scaling a popup's picture in and out.
 */
#include "hub/floor/clips/FloorClip.hpp"

#include <string>

void FloorClip::cue(int levels, std::string_view word) const {
  if (auto* f = floor(levels)) f->playEffects(std::string(word));
}

void FloorClip::restAt(int frame, std::function<void()> also) {
  action(frame, [this, also = std::move(also)] {
    stop();
    mouseChildren = false;
    if (also) also();
  });
}

void FloorClip::openAt(int frame, std::function<void()> also) {
  action(frame, [this, also = std::move(also)] {
    stop();
    mouseChildren = true;
    if (also) also();
  });
}

rt::PlacedChild& FloorClip::placePanel(std::string name, rt::Look look, int first, int open,
                                       int last) {
  auto& panel = place(std::move(name), std::move(look), first, last);
  panel.at(first, {0, 0, 0.3, 0.3, 0, 0.4}).at(open, {});
  // When `last` equals `open`, as on the rating panel, no shrinking key is set and the picture
  // ends at full size.
  if (last > open) panel.at(last, {0, 0, 0.3, 0.3, 0, 0.4});
  return panel;
}
