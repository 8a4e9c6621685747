#pragma once
// The burned white cat: nine poses, each a frame where the holder stands still with the pose's
// clip `incat`. Every pose carries the body parts with the troubles on them, and every frame
// puts the finished work back on the fresh pose (setVisibility).

#include <string>

#include "rt/clip.hpp"

class MC_caty_6 : public rt::Clip {
 public:
  MC_caty_6();
};

// A pose of `frames` frames with the nine body parts and a caption; it plays unless a pose
// stops it.
class CatPose_WCT1 : public rt::Clip {
 public:
  CatPose_WCT1(const std::string& caption, int frames);
};

// Happy, laughing over and over: each pass of frame 5 tells the scene (afterLaugh).
class catyhappy_55 : public CatPose_WCT1 {
 public:
  catyhappy_55();
};

// A meow: "catneg2" at 5; at 15 back to "sad".
class catymeow_61 : public CatPose_WCT1 {
 public:
  catymeow_61();
};

// The paw held up while the foam works: at 2 no tool can be picked up; at 19 back to "sad".
class catypanja_56 : public CatPose_WCT1 {
 public:
  catypanja_56();
};

// Holding still while the bandage is cut: "catneg2" at 5.
class catyscissordrop_62 : public CatPose_WCT1 {
 public:
  catyscissordrop_62();
};
