#pragma once
// The white cat with hurt paws: nine poses, each a frame where the holder stands still with the
// pose's clip `incat`. Every pose carries the body parts with the troubles on them, and every
// frame puts the finished work back on the fresh pose (setVisibility).

#include <string>

#include "rt/clip.hpp"

class MC_catypaw_6 : public rt::Clip {
 public:
  MC_catypaw_6();
};

// A pose of `frames` frames with the body parts and a caption; it plays unless a pose stops it.
class CatPose_WCT2 : public rt::Clip {
 public:
  CatPose_WCT2(const std::string& caption, int frames);
};

// Happy, laughing over and over: each pass of frame 5 tells the scene (afterLaugh).
class catyhappypaw_43 : public CatPose_WCT2 {
 public:
  catyhappypaw_43();
};

// A meow: "catneg2" at 3; at 17 it stops and tells the scene (afterMeow).
class catymeow_40 : public CatPose_WCT2 {
 public:
  catymeow_40();
};

// Shaking its head at the syringe, over and over: each pass of frame 11 tells the scene.
class catyno_45 : public CatPose_WCT2 {
 public:
  catyno_45();
};

// The paw held up after a needle or the shot: at 10 back to "sad".
class catyopaw_39 : public CatPose_WCT2 {
 public:
  catyopaw_39();
};

// The spring needle popping out of the paw (the scene plays the pose's needle5); at 16 back to
// "sad", once the needle has sprung.
class catyspringpaw_41 : public CatPose_WCT2 {
 public:
  catyspringpaw_41();
};

// Holding still while the bandage is cut: at 21 back to "sad".
class catysadscissorcutcopy_47 : public CatPose_WCT2 {
 public:
  catysadscissorcutcopy_47();
};

// Eating: at 16 it stops and tells the scene (afterEat).
class catyeatpaw_44 : public CatPose_WCT2 {
 public:
  catyeatpaw_44();
};
