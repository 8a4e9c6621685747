// The clinic game: in a window, or headless with --headless.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/scratch_folder.hpp"
#include "shell/app/CommandLine.hpp"
#include "shell/app/GameRun.hpp"
#include "shell/app/HeadlessRun.hpp"
#include "shell/app/WindowRun.hpp"

int main(int argc, char** argv) {
  CommandLine line;
  try {
    line = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "clinic: " << e.what() << "\n";
    return 2;
  }
  if (line.help) {
    std::cout << usageText();
    return 0;
  }
  const auto moduleFolder =
      line.moduleDir ? *line.moduleDir : moduleFolderBesideExecutable(argc > 0 ? argv[0] : nullptr);
  // Runs killed before they could clean up leave their scratch folders behind.
  rt::ScratchFolder::removeThoseOfEndedRuns(rt::STAGE_SCRATCH_PREFIX);
  try {
    return line.headless ? runHeadless(line, moduleFolder) : runInWindow(line, moduleFolder);
  } catch (const std::exception& e) {
    std::cerr << "clinic: " << e.what() << "\n";
    return 1;
  }
}
