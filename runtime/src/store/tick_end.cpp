/*
 * Tells the stage's store, if it has one, that the tick is over, which writes the held saves.
 */
#include "rt/tick_end.hpp"

#include "rt/stage.hpp"
#include "rt/store.hpp"

namespace rt {

void endTick(Stage& stage) {
  if (Store* store = stage.services().store.get()) store->tickEnded(stage);
}

}  // namespace rt
