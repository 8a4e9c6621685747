#pragma once
// Reading a whole file that must be a plain file of bounded size: a link to a device, a pipe,
// a folder or a file beyond the bound is refused without reading it, so nothing in the way
// can feed the game without end.

#include <cstddef>
#include <filesystem>
#include <string>

namespace rt::files {

enum class ReadOutcome {
  Read,      // `out` holds the whole file
  Missing,   // there is no such file
  NotAFile,  // something other than a regular file has the name
  TooLarge,  // larger than the bound
  Failed,    // the system could not open or read it; `error` says why
};

ReadOutcome readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                            std::string& out, std::string& error);

}  // namespace rt::files
