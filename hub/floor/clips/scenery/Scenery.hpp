#pragma once
// The floor's plain pieces: props and fixtures with a few labelled frames and no script but
// their rests (the background, the floor, the benches, the desk, the air conditioner, the
// stands and plates, the held tools, the drag copies), the snapshot's panels, the star
// burst, the fight cloud and the hint hand.

#include <optional>
#include <string>
#include <vector>

#include "hub/floor/clips/FloorClip.hpp"
#include "rt/class_registry.hpp"

// One frame of a plain piece: its label (or none) and its picture (none: nothing shows).
struct PieceFrame {
  std::string label;
  std::optional<rt::Look> look;
  double x = 0;
  double y = 0;
};

// Each frame rests and is tapped as a whole.
class PlainPiece : public FloorClip {
 public:
  explicit PlainPiece(const std::vector<PieceFrame>& frameList);
};
rt::Factory plainPiece(std::vector<PieceFrame> frameList);

// The background: the wall with its window (weather and street inside), the door and the
// dustbin; frame 1 plain, 2 "updated".
class Background_GamePlay : public FloorClip {
 public:
  Background_GamePlay();

 private:
  void maskSnow();
};

// The snapshot panel: 1 closed, 2 open with its buttons.
class SnapPanel_GamePlay : public FloorClip {
 public:
  SnapPanel_GamePlay();
};
// The saved-image note: 1 shown, 2 "blank".
class ImageSaved_GamePlay : public FloorClip {
 public:
  ImageSaved_GamePlay();
};

// The star burst: 1 rests unseen; played from 2 it bursts and rests again.
class StarBurst_GamePlay : public FloorClip {
 public:
  static constexpr int LAST = 14;
  StarBurst_GamePlay();
};

// The cloud over two fighting pets; a tap on it ends the fight.
class FightCloud_GamePlay : public FloorClip {
 public:
  FightCloud_GamePlay();
};

// The hint hand: 1 hidden, 2 points at Tolly at the desk, 3 at the place by the pets, 4 at
// the desk from the pets, 7 at Tolly by the pets.
class HintHand_GamePlay : public FloorClip {
 public:
  HintHand_GamePlay();
};

void registerScenerySymbols(rt::ClassRegistry& registry);
