#pragma once
// The camera of the waiting room: the floor drawn without its buttons and HUD, with the
// game's title, into the snapshot panel; saving writes a copy to the photo roll. It owns the
// last picture and asks the floor only to hold Tolly still once the picture is taken.

#include <memory>

#include "hub/floor/FloorLookups.hpp"

namespace rt {
struct BitmapData;
}

// What the camera asks of the floor it photographs.
class CameraFloor {
 public:
  virtual ~CameraFloor() = default;
  // Tolly stands still while the snapshot panel is open.
  virtual void setStaticTolly() = 0;
};

class FloorCamera {
 public:
  FloorCamera(FloorLookups floor, CameraFloor& owner) : floor_(floor), owner_(owner) {}

  void takeImage();
  void getImage();
  // Adds jData to the photo roll; the note says whether it was written.
  void saveImage();
  void setPera();
  void resetPera();

  // The last picture, 800 by 480.
  std::shared_ptr<rt::BitmapData> jData;

 private:
  FloorLookups floor_;
  CameraFloor& owner_;
};
