#include "treatments/ycat/YCT2/Art_YCT2.hpp"

#include "treatments/ycat/YCT2/Step_YCT2.hpp"

namespace art_yct2 {

rt::Look hitArea(double w, double h) {
  rt::Look l = rt::Look::rect(art::box(w, h), 0);
  l.drawn = false;
  return l;
}

rt::Factory prop(double w, double h, std::uint32_t fill, const std::string& caption, double size) {
  return art::shape(art::captioned(rt::Look::round(art::box(w, h), fill), caption, size));
}

rt::Look shade() {
  rt::Look l = rt::Look::rect({0, 0, 800, 480}, art::color::shade);
  l.fillAlpha = 0.35;
  return l;
}

void stopAtEveryFrame(rt::Clip& c) {
  for (int f = 1; f <= c.totalFrames(); ++f) c.action(f, [&c] { c.stop(); });
}

}  // namespace art_yct2

Step_YCT2* sceneOf(const rt::DisplayObject& o) {
  for (const rt::DisplayObject* p = o.parent(); p; p = p->parent())
    if (const auto* scene = dynamic_cast<const Step_YCT2*>(p)) return const_cast<Step_YCT2*>(scene);
  return nullptr;
}
