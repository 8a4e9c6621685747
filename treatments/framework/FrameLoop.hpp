#pragma once
// The scene's per-frame loop as an ordered list of blocks. The framework gives the common
// blocks in a standard order (every scene starts with it); a treatment puts its own blocks
// (timers, collision checks, glows of its own) where its loop has them:
//
//   loop = standardLoop({own("timers", [this] { xrayTimers(); })});   // after SetVisibility
//   loop = standardLoop({own("germs", [this] { germs(); })}, Block::SetHand);
//
// or writes the whole order out where it differs. A loop without EndOfPlay is refused at the
// start with a recorded error: such a treatment would never end.

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

enum class Block {
  BackPermission,   // canBackApp by the blocking states
  ReturnOnLevelUp,  // the frame's work ends while the module's levelup is set
  Clock,            // clock mode: the bar shown, seconds and bar steps counted unless paused
  ReturnOnPause,    // the frame's work ends while the module is paused
  CursorShow,       // the cursor hand made visible
  CursorPlace,      // the cursor hand at the pointer, hidden while a tool is held
  EndOfPlay,        // after the last star: a held tool put away, then countDown
  GlowCountdown,    // the glow cue's countdown, startGlow at its end
  SetVisibility,    // the finished work put back on the patient's pose
  Reaction,         // the patient's idle reaction
  IdlePrompt,       // popupWritingPad while isWaitP, else the pad back to rest
  SetHand,          // the hint hand
  HeldTool,         // a press-and-hold tool's work on every frame while it is held (not
                    // while a popup is open)
  Own,              // a block of the treatment's own
};

struct LoopBlock {
  LoopBlock(Block b) : block(b) {}  // NOLINT: a common block reads as itself in the list
  LoopBlock(std::string name, std::function<void()> run)
      : block(Block::Own), name(std::move(name)), run(std::move(run)) {}
  Block block;
  std::string name;           // a block of the treatment's own, for reading and tests
  std::function<void()> run;  // its work
  bool whileHeld = false;     // the work of a press held down: it rests while a popup is open
};

inline LoopBlock own(std::string name, std::function<void()> run) {
  return {std::move(name), std::move(run)};
}

// A block of the treatment's own that works while a press is held down (a pump): like the
// HeldTool block it rests while a popup is open, so nothing is earned behind it.
inline LoopBlock heldWork(std::string name, std::function<void()> run) {
  LoopBlock b{std::move(name), std::move(run)};
  b.whileHeld = true;
  return b;
}

// The order the treatments share up to the pause test.
inline std::vector<LoopBlock> loopHead() {
  return {Block::BackPermission, Block::ReturnOnLevelUp, Block::Clock, Block::ReturnOnPause};
}

// The standard loop, with the treatment's own blocks right after the common block `after`
// (at the end when the loop has no such block). A glow countdown that was never armed does
// nothing, so treatments without a glow cue run it too.
inline std::vector<LoopBlock> standardLoop(std::vector<LoopBlock> ownBlocks = {},
                                           Block after = Block::SetVisibility) {
  std::vector<LoopBlock> loop = loopHead();
  loop.insert(loop.end(),
              {Block::CursorShow, Block::GlowCountdown, Block::EndOfPlay, Block::CursorPlace,
               Block::SetVisibility, Block::Reaction, Block::IdlePrompt, Block::SetHand});
  auto at = loop.end();
  for (auto it = loop.begin(); it != loop.end(); ++it)
    if (it->block == after) at = it + 1;
  loop.insert(at, std::make_move_iterator(ownBlocks.begin()),
              std::make_move_iterator(ownBlocks.end()));
  return loop;
}
