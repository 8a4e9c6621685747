#include "read_regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "unique_fd.hpp"

namespace rt::files {
namespace {

ReadOutcome failed(std::string& error) {
  error = std::strerror(errno);
  return ReadOutcome::Failed;
}

}  // namespace

ReadOutcome readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                            std::string& out, std::string& error) {
  // Looked at before opening: opening a device or a pipe may already do something.
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadOutcome::Missing;
    if (errno == ELOOP) return ReadOutcome::NotAFile;  // links that lead round in a circle
    return failed(error);
  }
  if (!S_ISREG(info.st_mode)) return ReadOutcome::NotAFile;
  if (std::uintmax_t(info.st_size) > maxBytes) return ReadOutcome::TooLarge;

  // Non-blocking, so a pipe put in the file's place after the look cannot hang the open.
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    return failed(error);
  }
  if (::fstat(fd.get(), &info) != 0) return failed(error);
  if (!S_ISREG(info.st_mode)) return ReadOutcome::NotAFile;

  out.clear();
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) return ReadOutcome::Read;
    if (n < 0) {
      if (errno == EINTR) continue;
      return failed(error);
    }
    if (out.size() + std::size_t(n) > maxBytes) return ReadOutcome::TooLarge;  // grew while read
    out.append(buffer, std::size_t(n));
  }
}

}  // namespace rt::files
