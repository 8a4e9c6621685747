#pragma once
// The game with no window: offscreen drawing, the silent sound recorder, test services, and
// the dialogs answered by the script's `answer` lines.

#include <filesystem>

#include "shell/app/CommandLine.hpp"

// The exit code: the script's (non-zero after one line on stderr), else the application's.
int runHeadless(const CommandLine& line, const std::filesystem::path& moduleFolder);
