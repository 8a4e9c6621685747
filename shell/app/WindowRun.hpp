#pragma once
// The game in its window: 800 by 480, resizable, stretched to fit; mouse and touch; the back
// key on Escape and Backspace; real dialogs, browser, sound and save folder.

#include <filesystem>

#include "shell/app/CommandLine.hpp"

// Without a display: one line on stderr pointing to --headless, and a non-zero code.
int runInWindow(const CommandLine& line, const std::filesystem::path& moduleFolder);
