#pragma once
// Checks a module file before the system's dynamic loader sees it. A file cut short (an
// interrupted copy) or made for another machine would otherwise crash the game inside the
// loader, and one built against another build of the game would run with mismatched classes.

#include <filesystem>
#include <string>
#include <string_view>

namespace rt {

// The build stamp of this runtime: every module built with it carries the same text.
std::string_view buildStamp();

struct ModuleFileCheck {
  std::string problem;  // empty when the file is a whole shared object for this machine
  std::string stamp;    // the text of the stamp symbol, when there is one
};

// Reads the file whole: an ELF shared object of this machine's kind, every part its headers
// name lying within the file, exporting the function `entry` and the text `stampSymbol`.
ModuleFileCheck checkModuleFile(const std::filesystem::path& file, std::string_view entry,
                                std::string_view stampSymbol);

}  // namespace rt
