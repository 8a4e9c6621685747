#pragma once
// Where things lie in the teeth: the germs, carrot pieces, cavities and the six areas of foam,
// brushing and polish, in the close-up's coordinates (the scene's, since the close-up fills
// the scene from its origin). The rabbit's own mouth shows the same teeth at half the size.

#include <array>

namespace layout_rt2 {

struct Spot {
  double x;
  double y;
};

constexpr Spot kZoomTeeth{400, 235};  // the centre of the enlarged teeth
constexpr Spot kRabbit{400, 232};     // the rabbit's head on the scene
constexpr Spot kMouth{400, 290};      // its mouth on the scene
constexpr double kMouthScale = 0.5;

// Eight upper and eight lower teeth.
constexpr double kToothX0 = 215;
constexpr double kToothStep = 52;
constexpr double kUpperY = 180;
constexpr double kLowerY = 290;

// Germs sit on the gum between the rows, one in each gap.
constexpr std::array<Spot, 7> kGerms{
    {{241, 235}, {293, 235}, {345, 235}, {397, 235}, {449, 235}, {501, 235}, {553, 235}}};
// Carrot pieces are stuck between teeth; odd ones orange, even ones green.
constexpr std::array<Spot, 5> kPieces{{{241, 180}, {345, 180}, {449, 180}, {293, 290}, {501, 290}}};
// Cavities on every other tooth, four above and four below.
constexpr std::array<Spot, 8> kCavities{{{215, 160},
                                         {319, 160},
                                         {423, 160},
                                         {527, 160},
                                         {267, 310},
                                         {371, 310},
                                         {475, 310},
                                         {579, 310}}};
// The six areas that the brush foams, the shower washes and the polisher shines.
constexpr std::array<Spot, 6> kAreas{
    {{241, 180}, {397, 180}, {553, 180}, {241, 290}, {397, 290}, {553, 290}}};

// A spot of the close-up in the mouth's own coordinates, and on the scene.
constexpr Spot inMouth(Spot z) {
  return {(z.x - kZoomTeeth.x) * kMouthScale, (z.y - kZoomTeeth.y) * kMouthScale};
}
constexpr Spot onPatient(Spot z) {
  const Spot m = inMouth(z);
  return {kMouth.x + m.x, kMouth.y + m.y};
}

}  // namespace layout_rt2
