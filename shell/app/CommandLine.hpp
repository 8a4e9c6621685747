#pragma once
// The command line of the `clinic` executable.
//
//   clinic [--module-dir DIR] [--data-dir DIR] [--seed N]
//   clinic --headless [--seed N] [--data-dir DIR] [--script FILE] [--frames N] [--module-dir DIR]
//   either run also takes [--open KEY [--clock]]: the module of KEY at once, for trying one module
//   and [--window-questions]: the yes/no questions asked in the game's own window
//   clinic --time-start [...]: the window's start, timed (the clock's reading at the first frame)

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  bool headless = false;
  bool help = false;
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> script;
  std::optional<int> frames;
  std::optional<std::filesystem::path> moduleDir;
  std::optional<std::string> open;  // a module key opened at start instead of the way in
  bool clock = false;               // with open: the run state of a treatment against the clock
  bool windowQuestions = false;     // the questions in the game's window, never a system box
  bool timeStart = false;           // a window run that leaves once its first frame is shown
};

// Throws std::invalid_argument with one line saying what is wrong.
CommandLine parseCommandLine(const std::vector<std::string>& args);

std::string usageText();
