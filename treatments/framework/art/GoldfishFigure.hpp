#pragma once
// The goldfish patient's figure, drawn alike by both goldfish treatments: its body (orange,
// with a tail, fins and a mouth) with the eyes of a mood, and the glass tank it swims in. The
// fish's parts are placed around its body's centre (0, 0), facing right; the tank's around
// the tank's centre. A treatment adds what its steps show on top (green water, spots,
// bandages) and its captions.

#include <cstdint>
#include <vector>

#include "shell/art/Placeholder.hpp"

namespace art {

namespace goldfish {
constexpr std::uint32_t scales = 0xFF9800;
constexpr std::uint32_t fins = 0xFFB74D;
constexpr std::uint32_t belly = 0xFFE0B2;
constexpr std::uint32_t glass = 0xE1F5FE;
constexpr std::uint32_t clearWater = 0x81D4FA;
constexpr std::uint32_t greenWater = 0x9CCC65;
constexpr std::uint32_t gravel = 0xBCAAA4;
}  // namespace goldfish

// How the eyes (and the mouth) look.
enum class FishMood { Calm, Sick, Asleep, Happy };

// The fish: tail, fins, body, belly, eye by mood and mouth. `width` scales it (about 160 for
// a fish in its tank; 320 for a close-up).
std::vector<Part> goldfishBody(FishMood mood, double width = 160);
// The tank: its glass, the water inside (`water`: clear or green) and the gravel at the bottom,
// `width` by `height`.
std::vector<Part> fishTank(double width, double height, std::uint32_t water = goldfish::clearWater);

}  // namespace art
