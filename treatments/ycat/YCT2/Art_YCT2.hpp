#pragma once
// What the cold treatment's pictures share besides the framework's art kit: a captioned prop.

#include <memory>
#include <string>

#include "rt/clip.hpp"
#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"

namespace art_yct2 {

// A rounded prop with its name on it.
rt::Factory prop(double w, double h, std::uint32_t fill, const std::string& caption,
                 double size = 11);

}  // namespace art_yct2
