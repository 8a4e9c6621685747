#include "durable_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "unique_fd.hpp"

namespace rt::files {
namespace {

std::string describe(const std::string& step, const std::filesystem::path& path, int err) {
  return step + " " + path.string() + ": " + std::strerror(err);
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(std::size_t(n));
  }
  return true;
}

}  // namespace

std::string temporaryPrefixFor(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".tmp-";
}

bool syncFolder(const std::filesystem::path& folder, std::string& error) {
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) {
    error = describe("cannot open folder", folder, errno);
    return false;
  }
  if (::fsync(dir.get()) != 0 && errno != EINVAL) {  // some file systems cannot sync folders
    error = describe("cannot sync folder", folder, errno);
    return false;
  }
  return true;
}

bool writeAtomically(const std::filesystem::path& target, std::string_view contents,
                     std::string& error) {
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  std::string pattern = (folder / (temporaryPrefixFor(target) + "XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC));
  if (!fd) {
    error = describe("cannot create a temporary file in", folder, errno);
    return false;
  }
  const std::filesystem::path temporary(name.data());
  auto fail = [&](const char* step, const std::filesystem::path& path) {
    error = describe(step, path, errno);
    fd.reset();
    ::unlink(temporary.c_str());
    return false;
  };
  if (!writeAll(fd.get(), contents)) return fail("cannot write", temporary);
  if (::fsync(fd.get()) != 0) return fail("cannot sync", temporary);
  if (!fd.close()) return fail("cannot close", temporary);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return fail("cannot rename over", target);
  return syncFolder(folder, error);
}

bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string& error) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
    error = describe("cannot rename " + from.string() + " to", to, errno);
    return false;
  }
  // The file system has no exclusive rename: a hard link fails rather than replace.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return true;
  }
  error = describe("cannot rename " + from.string() + " to", to, errno);
  return false;
}

}  // namespace rt::files
