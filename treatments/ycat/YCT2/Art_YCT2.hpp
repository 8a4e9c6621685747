#pragma once
// What the cold treatment's pictures share: a factory of a clip class, a hit area, a captioned
// prop, the shade an open panel lays over the stage, and the way a clip reaches its scene.

#include <memory>
#include <string>

#include "rt/clip.hpp"
#include "shell/art/Placeholder.hpp"

class Step_YCT2;

namespace art_yct2 {

template <class T, class... A>
rt::Factory made(A... args) {
  return [=] { return std::shared_ptr<rt::DisplayObject>(rt::make<T>(args...)); };
}

// An area that takes presses and hit tests but is not drawn.
rt::Look hitArea(double w, double h);
// A rounded prop with its name on it.
rt::Factory prop(double w, double h, std::uint32_t fill, const std::string& caption,
                 double size = 11);
// Lies over the whole stage so that no press reaches what is beneath an open panel.
rt::Look shade();
// A clip that stands still at each of its frames.
void stopAtEveryFrame(rt::Clip& c);

}  // namespace art_yct2
