#pragma once
// Finding and moving the floor's clips by path, skipping what is missing: what the floor and
// each of its parts (the camera, the popups, the clinic day, Tolly's life) do to its children.

#include <memory>
#include <string_view>

#include "rt/clip.hpp"

class GamePlay;

class FloorLookups {
 public:
  explicit FloorLookups(rt::Clip& floor) : floor_(floor) {}

  // The floor itself, the screen the parts work on.
  rt::Clip& floor() const { return floor_; }
  // The hub that shows the floor, or none while the floor is not shown.
  GamePlay* hub() const;

  std::shared_ptr<rt::DisplayObject> child(std::string_view path) const {
    return floor_.child(path);
  }
  std::shared_ptr<rt::Clip> clip(std::string_view path) const {
    return floor_.childAs<rt::Clip>(path);
  }
  // Moves a clip to a label it has or a frame, skipping what is missing.
  void gotoStop(std::string_view path, std::string_view label) const;
  void gotoStop(std::string_view path, int frame) const;
  void gotoPlay(std::string_view path, int frame) const;
  // Brings a child to the front of the floor.
  void toFront(std::string_view name) const;

 private:
  rt::Clip& floor_;
};
