#pragma once
// Colors and sizes of the shell's placeholder pictures, kept together so the start-up
// screens read as one picture.

#include <cstdint>

namespace shell_looks {
inline constexpr std::uint32_t SKY = 0xFFF4DC;
inline constexpr std::uint32_t LOGO = 0xF7A541;
inline constexpr std::uint32_t PANEL = 0xD9EEF7;
inline constexpr std::uint32_t TITLE = 0xF28DB2;
inline constexpr std::uint32_t TRACK = 0xB9C4CC;
inline constexpr std::uint32_t FILL = 0x5DBB63;
inline constexpr std::uint32_t START = 0x3FA34D;
inline constexpr std::uint32_t WAITING = 0xA7ADB2;
inline constexpr std::uint32_t COVER = 0x2E5E8C;
inline constexpr std::uint32_t WHITE = 0xFFFFFF;
}  // namespace shell_looks
