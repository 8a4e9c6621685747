/*
 * Builds one frame per picture and wires each to swap in its look, then call the arrived hook.
 */
#include "dressup/icons/ItemPictures.hpp"

namespace dressup {

ItemPictures::ItemPictures(std::vector<PictureFrame> frames) {
  stop();
  this->frames(int(frames.size()));
  for (int f = 1; f <= int(frames.size()); ++f) {
    label(f, frames[f - 1].label);
    looks_.push_back(std::move(frames[f - 1].look));
    action(f, [this] { showFrame(); });
  }
  if (!looks_.empty()) look = looks_.front();
}

void ItemPictures::showFrame() {
  stop();
  // Frames count from 1 and looks_ from 0: frame 3 takes looks_[2].
  look = looks_.at(currentFrame() - 1);
  arrived(currentFrame());
}

}  // namespace dressup
