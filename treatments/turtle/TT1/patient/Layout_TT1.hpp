#pragma once
// Where the turtle lies and where its targets are on its parts, shared by the patient, the
// close-up's copy of the shell and the scene's own copies of the bandages.

#include "rt/clip.hpp"

namespace layout_tt1 {

constexpr double turtleX = 400;
constexpr double turtleY = 250;

// On the shell, from its centre (the shell is 260 by 170).
constexpr rt::Pose dustOnShell[] = {{-95, -25}, {95, -25}, {0, 62}};        // d5, d6, d7
constexpr rt::Pose scratches[] = {{-48, -55}, {48, -55}, {-60, 55}};        // sr1, sr2, sr3
constexpr rt::Pose holes[] = {{-55, 5}, {-15, 5}, {25, 5}, {65, 5}};        // insp1..4
constexpr rt::Pose wounds[] = {{-100, 30}, {0, -68}, {55, 55}, {108, 12}};  // wound1..4

// The parts of the turtle, from its centre, and the target each carries besides the shell's.
struct PartPlace {
  const char* name;
  rt::Pose at;
};
constexpr PartPlace parts[] = {
    {"hand1", {-160, -50}}, {"hand2", {160, -50}}, {"leg1", {-150, 75}},
    {"leg2", {150, 75}},    {"leg3", {0, 110}},    {"arm2", {0, -125}},
};

}  // namespace layout_tt1
