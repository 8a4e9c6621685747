#pragma once
// The budgie patient's figure, drawn alike by both budgie treatments: a small green bird sitting
// up, with a yellow face, a round belly, wings at its sides, a long tail, a hooked beak and the
// eyes of a mood. Parts are placed around the body's centre (0, 0); the head sits above it. A
// treatment adds what its steps show on top (spots, bubbles, a bandage) and its caption.

#include <vector>

#include "shell/art/Placeholder.hpp"

namespace art {

namespace budgie {
constexpr std::uint32_t feathers = 0x66BB6A;
constexpr std::uint32_t wing = 0x388E3C;
constexpr std::uint32_t face = 0xFFEE58;
constexpr std::uint32_t belly = 0xA5D6A7;
constexpr std::uint32_t beak = 0xFFA726;
constexpr std::uint32_t cere = 0x64B5F6;  // the blue patch above the beak
constexpr std::uint32_t feet = 0xF48FB1;
}  // namespace budgie

// How the eyes look.
enum class BudgieMood { Calm, Poorly, Squeezed, Happy };

// Where the head's centre lies from the body's centre, for a figure of that width.
rt::Point budgieHeadAt(double width = 160);
// Where the beak's centre lies from the body's centre.
rt::Point budgieBeakAt(double width = 160);

// The whole bird: tail, feet, body, belly, wings, head with its face, eyes by mood, cere and
// beak (open when `beakOpen`). `width` is the body's width (about 160 for the bird on the bed).
std::vector<Part> budgieFigure(BudgieMood mood, double width = 160, bool beakOpen = false);

}  // namespace art
