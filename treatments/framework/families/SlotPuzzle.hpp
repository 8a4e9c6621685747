#pragma once
// A slot puzzle (bone pieces, heart parts): each piece's twin belongs in one slot; dropped on
// it the piece shows there and the twin goes; when every slot is filled the puzzle is solved.

#include <functional>
#include <string>
#include <vector>

class TreatmentStep;

struct SlotPuzzle {
  struct Slot {
    std::string twin;  // "Dpiece1"
    std::string slot;  // "slot1": shown (frame 2) once filled
    bool filled = false;
  };
  std::vector<Slot> slots{};
  int filledFrame = 0;  // the frame a filled slot shows; 0: frame 2 where it has one
  std::function<void(const std::string& slot)> onFilled{};  // each piece in, before onSolved
  std::function<void()> onSolved{};

  // The drop handler of a piece: true when it went into its slot.
  bool drop(TreatmentStep& step);
  bool solved() const;
  // Every slot empty again (a close-up opened afresh).
  void restart();
};
