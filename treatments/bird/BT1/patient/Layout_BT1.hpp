#pragma once
// Where the budgie sits on the stage and where its parts lie on every pose (relative to the
// holder `bird`, whose origin is the body's centre), shared by its poses and by the scene's own
// clips placed over it.

#include "rt/clip.hpp"

namespace layout_bt1 {
inline constexpr double birdX = 400;
inline constexpr double birdY = 240;
inline constexpr double figureWidth = 130;  // the body's width
// The four sore spots on the body, and the three tummy bubbles.
inline constexpr rt::Pose spots[] = {{-34, -28}, {34, -28}, {-30, 34}, {30, 34}};
inline constexpr rt::Pose bubbles[] = {{-18, 8}, {0, 56}, {20, 10}};
// The beak and the injection site (the right wing), in the holder's space.
inline constexpr rt::Pose beakAt{0, -78};
inline constexpr rt::Pose injectionAt{64, -10};
// The body's hit area.
inline constexpr double bodyHitW = 150, bodyHitH = 170;
}  // namespace layout_bt1
