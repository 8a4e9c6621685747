#pragma once
// Where the parrot stands on the stage and where its parts sit on every pose (relative to the
// holder `parrot`), shared by its poses and by the scene's own clips placed over it.

#include "rt/clip.hpp"

namespace layout_pt2 {
inline constexpr double parrotX = 400;
inline constexpr double parrotY = 215;
inline constexpr rt::Pose headAt{0, -95};
inline constexpr rt::Pose mouthAt{-62, -92};
inline constexpr rt::Pose bodyAt{0, 25};
inline constexpr rt::Pose wingAt{120, 0};
inline constexpr rt::Pose legAt{-25, 120};
// In the body.
inline constexpr rt::Pose wound2At{-45, -15};
inline constexpr rt::Pose scr2At{40, 10};
inline constexpr rt::Pose germsAt[] = {{-30, -60}, {35, -55}, {-50, 45}, {30, 60}};
// In the wing: its wound, and the clip that mends it.
inline constexpr rt::Pose wound1At{0, 20};
inline constexpr rt::Pose clipAt{0, -38};
// The scene's places around the parrot, on the stage.
inline constexpr rt::Point injectionAt{292, 300};
inline constexpr rt::Point arrowAt{270, 392};
inline constexpr rt::Point binAt{620, 418};
inline constexpr rt::Point starAt{400, 88};
}  // namespace layout_pt2
