/*
 * Looks each clip up at the moment of the call and keeps no pointer to it, so clips may come and
 * go between calls.
 */
#include "hub/floor/FloorLookups.hpp"

#include "hub/GamePlay.hpp"

GamePlay* FloorLookups::hub() const { return floor_.ownerAs<GamePlay>(1); }

void FloorLookups::gotoStop(std::string_view path, std::string_view label) const {
  // A label the clip lacks leaves it on its present frame.
  if (auto c = clip(path); c && c->hasLabel(label)) c->gotoAndStop(label);
}

void FloorLookups::gotoStop(std::string_view path, int frame) const {
  if (auto c = clip(path)) c->gotoAndStop(frame);
}

void FloorLookups::gotoPlay(std::string_view path, int frame) const {
  if (auto c = clip(path)) c->gotoAndPlay(frame);
}

void FloorLookups::toFront(std::string_view name) const {
  // The last child is drawn on top.
  if (auto c = floor_.getChildByName(name)) floor_.setChildIndex(c.get(), floor_.numChildren() - 1);
}
