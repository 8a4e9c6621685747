#pragma once
// Where the parrot lies on the stage and where its parts sit on every pose (relative to the
// holder `parrot`), shared by its poses and by the scene's own clips placed over it.

#include "rt/clip.hpp"

namespace layout_pt1 {
inline constexpr double parrotX = 400;
inline constexpr double parrotY = 250;
inline constexpr rt::Pose headAt{12, -95};
inline constexpr rt::Pose bodyAt{0, 50};
inline constexpr rt::Pose heartAt{-10, 45};  // in the body
inline constexpr rt::Pose eye1At{-28, -80};  // in the holder's space, on the head
inline constexpr rt::Pose eye2At{52, -80};
inline constexpr rt::Pose spots[] = {{-60, -35}, {0, -55}, {60, -35}};  // on the head
// The hit areas in the holder's space.
inline constexpr double headHitW = 190, headHitH = 150;
inline constexpr double bodyHitW = 230, bodyHitH = 150;
}  // namespace layout_pt1
