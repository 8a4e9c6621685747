/*
 * Builds a captioned prop: a filled, rounded shape of the given size with its caption fitted.
 */
#include "treatments/ycat/YCT2/Art_YCT2.hpp"

#include "treatments/framework/art/ArtKit.hpp"

namespace art_yct2 {

rt::Factory prop(double w, double h, std::uint32_t fill, const std::string& caption, double size) {
  return art::shape(fittedCaption(rt::Look::round(art::box(w, h), fill), caption, size));
}

}  // namespace art_yct2
