#pragma once
// Where the treatment's pictures lie on the stage (800 by 480): the tank in the middle between
// the two trays, the dropper over its water, the close-up's window over the tank with the heart
// at its centre, the rate screen at the top right clear of both.

#include "rt/clip.hpp"

namespace layout_ft1 {
constexpr double tankX = 400, tankY = 232;
constexpr double tankW = 400, tankH = 290;
constexpr rt::Pose fishAt{-20, 44};          // in the tank
constexpr rt::Pose filterAt{-150, -20};      // in the tank, at its left wall
constexpr rt::Pose removerAt{140, 10};       // in the tank, at its right wall
constexpr rt::Pose smokeAt{0, -98};          // in the tank, over the water
constexpr rt::Point dropperAt{470, 150};     // the medicine dropper over the water
constexpr rt::Point swipeAt{470, 108};       // its swipe arrow, just above it
constexpr rt::Point starAt{400, 140};        // where the star bursts
constexpr rt::Point heartAt{392, 250};       // the heart in the close-up
constexpr rt::Point zoomCloseAt{592, 96};    // the close-up's close button
constexpr rt::Point rateAt{640, 38};         // the rate screen
constexpr rt::Point shockBarAt{392, 352};    // the shock charge bar, under the heart
constexpr rt::Point monitorStart{390, 300};  // where the monitor hangs when it comes
}  // namespace layout_ft1
