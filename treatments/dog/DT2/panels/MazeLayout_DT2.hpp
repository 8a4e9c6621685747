#pragma once
// The earbud maze on the stage: four rooms in a row, each open to the next through a gap at the
// bottom or the top of the wall between them, and a dust speck in each room's corners. The
// earbud starts in the first room, clear of every wall.

#include "rt/geometry.hpp"

namespace maze_dt2 {
inline constexpr int DUST = 7;
inline constexpr rt::Point dustAt[DUST] = {{215, 330}, {370, 340}, {370, 160}, {500, 160},
                                           {500, 340}, {610, 340}, {610, 160}};
inline constexpr rt::Rect walls[] = {
    {128, 108, 544, 12},  // top
    {128, 392, 544, 12},  // bottom
    {128, 108, 12, 296},  // left
    {660, 108, 12, 296},  // right
    {290, 120, 12, 180},  // first to second room: open at the bottom
    {440, 200, 12, 192},  // second to third: open at the top
    {560, 120, 12, 180},  // third to fourth: open at the bottom
};
}  // namespace maze_dt2
