#pragma once
// The scene's per-frame loop as an ordered list of blocks. The framework gives the common
// blocks; each treatment orders them and puts its own blocks (timers, collision checks,
// glows of its own) where its loop has them:
//
//   loop = {Block::BackPermission, Block::ReturnOnLevelUp, Block::Clock, Block::ReturnOnPause,
//           Block::CursorShow, Block::EndOfPlay, Block::CursorPlace, Block::SetVisibility,
//           own("timers", [this] { xrayTimers(); }), Block::Reaction, Block::IdlePrompt,
//           Block::SetHand};

#include <functional>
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
  HeldTool,         // a press-and-hold tool's work on every frame while it is held
  Own,              // a block of the treatment's own
};

struct LoopBlock {
  LoopBlock(Block b) : block(b) {}  // NOLINT: a common block reads as itself in the list
  LoopBlock(std::string name, std::function<void()> run)
      : block(Block::Own), name(std::move(name)), run(std::move(run)) {}
  Block block;
  std::string name;           // a block of the treatment's own, for reading and tests
  std::function<void()> run;  // its work
};

inline LoopBlock own(std::string name, std::function<void()> run) {
  return {std::move(name), std::move(run)};
}

// The order the two first treatments share up to the pause test; the rest is the treatment's.
inline std::vector<LoopBlock> loopHead() {
  return {Block::BackPermission, Block::ReturnOnLevelUp, Block::Clock, Block::ReturnOnPause};
}
