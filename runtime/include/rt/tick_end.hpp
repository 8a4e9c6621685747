#pragma once
// What a loop does at the end of each tick, after the tick's frame is shown (or at once for a
// tick it does not draw): the window's loop and the headless driver both call endTick.

namespace rt {

class Stage;

// Writes the saves the tick asked for (StoreObject::flushAtTickEnd). From a stage's first call
// on, saves asked for during its ticks wait for this call.
void endTick(Stage& stage);

}  // namespace rt
