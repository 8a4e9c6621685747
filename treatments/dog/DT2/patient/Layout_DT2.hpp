#pragma once
// Where the dog and its ear lie on the stage. The dog sits in the middle, its left ear (the one
// treated) large at the left of its head; the hit areas of the germs lie on the scene over the
// germs' places, so that they stay put whichever pose the dog shows.

namespace layout_dt2 {
struct At {
  double x;
  double y;
};
inline constexpr At dogAt{400, 235};
// The parts of the dog, from the dog's registration point.
inline constexpr At ear1At{-120, 15};
inline constexpr At ear2At{175, 10};
inline constexpr At headAt{60, -30};
inline constexpr At shendiAt{60, 125};
// Inside the left ear, from its centre.
inline constexpr At germsInEar1[] = {{-55, -95}, {40, -95}, {-62, 78}};
inline constexpr At germsInEar2[] = {{0, -40}, {0, 40}};
inline constexpr At waxAt{0, -25};
inline constexpr At waterAt{5, 45};
inline constexpr At scratchesAt[] = {{-62, -30}, {62, -30}, {-62, 30}, {62, 30}};
inline constexpr At dustInEar[] = {{-40, 112}, {-24, 118}, {-8, 121},
                                   {8, 121},   {24, 118},  {40, 112}};

inline constexpr At stageOf(At part, At inner = {0, 0}) {
  return {dogAt.x + part.x + inner.x, dogAt.y + part.y + inner.y};
}
}  // namespace layout_dt2
