#pragma once
// The frames of the clips standing still in the scene, by path: what a step moves by code (a
// bottle that fills, a dust spot wiped, a counter). Playing clips and what they hold are left out,
// as they move by themselves.

#include <map>
#include <string>

#include "rt/clip.hpp"

namespace every_treatment {

// True when something inside `o` plays: a clip holding one is left out too, as the playing
// clip's frame actions may move it (a germ that, dead, sends its group to "normal").
inline bool stillClips(const rt::DisplayObject& o, const std::string& path,
                       std::map<std::string, int>& out) {
  // The reports, the star burst and the pad (its pen sends it back to rest) move by themselves.
  if (o.name == "clockcompletePopup" || o.name == "completePopup" || o.name == "starMc" ||
      o.name == "writingPad")
    return false;
  const auto* c = dynamic_cast<const rt::Clip*>(&o);
  // A playing clip's timeline may make its children anew (a one-frame look only stands).
  if (c && c->isPlaying() && c->totalFrames() > 1) return true;
  bool playing = false;
  if (o.isContainer())
    for (const auto& kid : static_cast<const rt::Container&>(o).children())
      playing = stillClips(*kid, path + "." + kid->name, out) || playing;
  if (c && !playing) out[path] = c->currentFrame();
  return playing;
}

// The clips of `before` still standing in `after` at another frame.
inline std::string movedClips(const std::map<std::string, int>& before,
                              const std::map<std::string, int>& after) {
  std::string moved;
  for (const auto& [path, frame] : before)
    if (auto it = after.find(path); it != after.end() && it->second != frame)
      moved +=
          " " + path + " (" + std::to_string(frame) + " to " + std::to_string(it->second) + ")";
  return moved;
}

}  // namespace every_treatment
