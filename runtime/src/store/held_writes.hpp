#pragma once
// The saves a store holds until the end of the tick that asked for them (rt/tick_end.hpp).

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rt/stage.hpp"
#include "rt/store.hpp"

namespace rt {

struct StoreObject::HeldWrites {
  const Stage* stage = nullptr;  // whose tick ends write what is held; none until the first one
  std::uint64_t endedTick = 0;   // the stage's frame count at its last tick end
  // In the order asked for. Plain pointers: the store keeps its objects, and writes these before
  // it goes.
  std::vector<StoreObject*> waiting;

  // A tick has started since the last tick end: the loop will end it, after its frame.
  bool holding() const { return stage && stage->frameCount() > endedTick; }
  void hold(StoreObject* object) {
    if (std::find(waiting.begin(), waiting.end(), object) == waiting.end())
      waiting.push_back(object);
  }
};

}  // namespace rt
