#pragma once
// A clip of still, labelled frames, each showing one look: the base of the item icons and
// the drag images. Every frame stops the clip; arriving at a frame puts its look on.

#include <string>
#include <vector>

#include "rt/clip.hpp"
#include "rt/look.hpp"

namespace dressup {

struct PictureFrame {
  std::string label;
  rt::Look look;
};

class ItemPictures : public rt::Clip {
 public:
  explicit ItemPictures(std::vector<PictureFrame> frames);

 protected:
  // Runs after the frame's look is on; the icons set their pointer rules here.
  virtual void arrived(int frame) {}

 private:
  void showFrame();
  std::vector<rt::Look> looks_;
};

}  // namespace dressup
