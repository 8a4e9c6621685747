/*
 * Sways three flowers as one picture, turning to 6 degrees at frame 7, to -6 at frame 18 and
 * upright again at 24, so the loop joins without a jump.
 */
#include "menu/intro/Flowers_ClinovaIAP.hpp"

#include "shell/art/Placeholder.hpp"

Flowers_ClinovaIAP::Flowers_ClinovaIAP() {
  using namespace art;
  using rt::Look;
  frames(24);
  label(1, "end");
  // Stems stand on y 0, so the turn pivots at their feet.
  auto flower = [](double x, std::uint32_t petals) {
    return std::vector<Part>{{Look::rect({x - 3, -40, 6, 40}, 0x2E7D32)},
                             {Look::ellipse({x - 14, -58, 28, 28}, petals)},
                             {Look::ellipse({x - 5, -49, 10, 10}, color::gold)}};
  };
  std::vector<Part> bed;
  for (auto [x, c] : {std::pair{-30.0, color::pink}, {0.0, color::white}, {30.0, 0xBA68C8u}})
    for (auto& p : flower(x, c)) bed.push_back(p);
  place("bloom", picture(bed)).at(1, {}).at(7, {0, 0, 1, 1, 6}).at(18, {0, 0, 1, 1, -6}).at(24, {});
}
