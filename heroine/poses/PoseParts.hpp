#pragma once
// The moving parts of every pose clip: the mouth `lip`, the eyes `eye`, and the clips that
// show a tool by their frame 2 (the gloves `pam1`, `pam2` and the body tools `tollytool1`,
// `tollytool3`, `tollytool5`). Each changes its own picture at its frames, so that moving the
// mouth or showing a tool makes no new objects.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "rt/clip.hpp"

// The mouth: shapes by the labels "normal" (1) and "laugh" (9) and the frames 1, 5, 13 and
// 17; played from frame 2 it speaks, going through its shapes until set to one again. Holds
// the mouth-mask anchor `mouthmask`.
class TollyLip : public rt::Clip {
 public:
  static constexpr int NORMAL = 1;
  static constexpr int LAUGH = 9;
  TollyLip();
};

// The eyes: open (1), blinking (8), wide (10) and happily shut (40); plays on where a pose
// starts it. Holds the eye-mask anchor `gogle`.
class TollyEye : public rt::Clip {
 public:
  TollyEye();
};

// A tool shown on the figure: frame 1 without it, frame 2 with it.
class TollyToolClip : public rt::Clip {
 public:
  explicit TollyToolClip(rt::Look shown);
};

namespace poseart {
// A still picture that changes by frame: each listed frame shows its look from there on;
// `labels` name frames. Stopped at frame 1; the pointer goes through it.
struct FramedLook {
  int frame;
  rt::Look look;
};
rt::Factory framedPicture(std::vector<FramedLook> looks,
                          std::vector<std::pair<int, std::string>> labels = {});

// An anchor: a container the wardrobe puts pieces into. A press on a piece inside is reported
// with the anchor's name.
std::shared_ptr<rt::Clip> anchor(std::string name, double x = 0, double y = 0);
}  // namespace poseart
