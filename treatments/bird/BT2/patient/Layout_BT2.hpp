#pragma once
// Where the budgie sits and where its targets lie, shared by its poses, the x-ray picture and
// the scene's hit areas. Offsets are from the budgie's body centre.

#include "rt/clip.hpp"

namespace layout_bt2 {

constexpr double birdX = 400;
constexpr double birdY = 240;
constexpr double birdWidth = 130;  // the body's width

constexpr rt::Pose head{0, -97};        // the head's centre
constexpr rt::Pose brain{14, -112};     // the injury inside the head
constexpr rt::Pose brokenBone{58, 30};  // the broken bone in the right wing

// The seventeen dust spots: dust1, dust2 on the left wing, dust3..dust15 on the body, dust16,
// dust17 on the right wing.
constexpr rt::Pose dust[] = {
    {-64, -20}, {-64, 40},                                                // wing1
    {-30, -50}, {0, -56},  {30, -50}, {-40, -15}, {-12, -18}, {16, -18},  // body
    {42, -15},  {-38, 20}, {-10, 22}, {18, 22},   {40, 20},   {-20, 55},  //
    {14, 58},                                                             //
    {64, -20},  {64, 40},                                                 // wing2
};
constexpr int DUST_SPOTS = 17;

}  // namespace layout_bt2
