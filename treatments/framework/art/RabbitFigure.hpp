#pragma once
// The rabbit patient's figure, drawn alike by both rabbit treatments: its head (long ears,
// white fur, pink nose, whiskers) with the eyes of a mood, and its body. Parts are placed
// around the head's centre (0, 0); a treatment adds what its steps show on top (a mouth, dust,
// bandages) and its caption.

#include <vector>

#include "shell/art/Placeholder.hpp"

namespace art {

namespace rabbit {
constexpr std::uint32_t fur = 0xF5F5F5;
constexpr std::uint32_t furShade = 0xD7CCC8;
constexpr std::uint32_t innerEar = 0xF8BBD0;
constexpr std::uint32_t nose = 0xEC407A;
}  // namespace rabbit

// How the eyes look.
enum class RabbitMood { Calm, Worried, Squeezed, Happy };

// The head: ears, face, cheeks, eyes by mood, nose and whiskers. `width` scales it (300: the
// teeth close-up's big head; about 160 for a whole rabbit).
std::vector<Part> rabbitHead(RabbitMood mood, double width = 300);
// The body sitting below a head of that width: body, belly, paws and feet.
std::vector<Part> rabbitBody(double width = 160);

}  // namespace art
