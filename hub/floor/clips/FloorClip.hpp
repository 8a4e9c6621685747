#pragma once
// What the floor's timeline clips share: reaching the floor up the parent chain (a clip
// reports only to an owner of the right class), their resting and open frames, and the hub's
// effects by id.

#include <functional>
#include <string>
#include <string_view>

#include "hub/GamePlay.hpp"
#include "hub/floor/clips/ClipsFloor.hpp"
#include "rt/clip.hpp"
#include "shell/kit/ModuleSounds.hpp"

class FloorClip : public rt::Clip {
 protected:
  // The floor `levels` steps up (1 the parent), or nullptr when the clip sits elsewhere.
  ClipsFloor* floor(int levels) const { return ownerAs<ClipsFloor>(levels); }
  // Sends a cue word to the floor `levels` up, when the clip sits there.
  void cue(int levels, std::string_view word) const;
  // The parent as a clip, for runs that move the prop they play in.
  rt::Clip* parentClip() const { return dynamic_cast<rt::Clip*>(parent()); }

  // A resting frame: the clip stops and keeps its children from the pointer, so a tap reads
  // the clip's own name.
  void restAt(int frame, std::function<void()> also = {});
  // An open or running frame: the clip stops and lets its children take the pointer.
  void openAt(int frame, std::function<void()> also = {});

  // A popup's picture over frames first..last: it grows from small to full size by `open`
  // and shrinks again to `last`, so the opening and closing runs show.
  rt::PlacedChild& placePanel(std::string name, rt::Look look, int first, int open, int last);
};

// The hub's effects, played and stopped by id (Sounds::SOUND_...); nothing happens while the
// hub has no sound controller.
using Sounds = ModuleSounds<GamePlay>;
