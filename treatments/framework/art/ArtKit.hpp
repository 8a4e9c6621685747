#pragma once
// What every treatment's placeholder art is made with: a factory of a clip class with its
// arguments, a clip that stands still at each of its frames, an area that takes presses and hit
// tests without being drawn, and the shade an open panel lays over the whole stage so that no
// press reaches the trays beneath it.

#include <memory>

#include "rt/clip.hpp"
#include "shell/art/Placeholder.hpp"

template <class T, class... A>
rt::Factory made(A... args) {
  return [=] { return std::shared_ptr<rt::DisplayObject>(rt::make<T>(args...)); };
}

inline void stopAtEveryFrame(rt::Clip& c) {
  for (int f = 1; f <= c.totalFrames(); ++f) c.action(f, [&c] { c.stop(); });
}

inline rt::Look hitArea(double w, double h) {
  rt::Look l = rt::Look::rect(art::box(w, h), 0);
  l.drawn = false;
  return l;
}

inline rt::Look panelShade() {
  rt::Look l = rt::Look::rect({0, 0, 800, 480}, art::color::shade);
  l.fillAlpha = 0.35;
  return l;
}
