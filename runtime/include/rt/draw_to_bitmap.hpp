#pragma once
// A picture of part of the display tree, for code that draws without knowing how (the game's
// snapshots): no SDL here, so module code can include it.

#include "rt/bitmap.hpp"
#include "rt/display_object.hpp"

namespace rt {

// The picture of `root` as the screen shows it (its concatenated transform applies), on
// the background color, at width by height pixels for the 800 by 480 stage.
BitmapData drawToBitmap(const DisplayObject& root, int width = 800, int height = 480);

}  // namespace rt
