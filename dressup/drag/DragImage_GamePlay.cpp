/*
 * Turns a list of items into picture frames, one per item in list order, and keeps the image's
 * children from taking the mouse.
 */
#include "dressup/drag/DragImage_GamePlay.hpp"

#include "dressup/DressupItems.hpp"

namespace {
std::vector<dressup::PictureFrame> framesOf(const std::vector<std::string>& items) {
  std::vector<dressup::PictureFrame> frames;
  for (const auto& item : items) frames.push_back({item, dressup::dragLook(item)});
  return frames;
}
}  // namespace

DragImage_GamePlay::DragImage_GamePlay(const std::vector<std::string>& items)
    : ItemPictures(framesOf(items)) {
  mouseChildren = false;
}
