#pragma once
// What the treatment's pictures share: a factory of a clip class with its arguments, and the
// shade that an open panel lays over the whole stage.

#include <memory>

#include "rt/clip.hpp"
#include "shell/art/Placeholder.hpp"

namespace art_yct1 {

template <class T, class... A>
rt::Factory made(A... args) {
  return [=] { return std::shared_ptr<rt::DisplayObject>(rt::make<T>(args...)); };
}

// Covers the whole stage, so that no press reaches the trays while a panel is open.
inline rt::Look shade() {
  rt::Look l = rt::Look::rect({0, 0, 800, 480}, art::color::shade);
  l.fillAlpha = 0.35;
  return l;
}

}  // namespace art_yct1
