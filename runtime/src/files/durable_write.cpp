/*
 * Replaces or creates whole files through a temporary file, and offers the steps singly for
 * callers that choose their own final name. Contents go to a uniquely named file in the same
 * folder, are flushed and closed, and only then does a rename give them the real name. That order
 * matters: renaming before the flush could leave the name on disk pointing at missing data after a
 * crash. Failures come back as text built from errno.
 */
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

// write may take fewer bytes than asked: if 4 of 10 go out, the loop comes round with the other 6.
// A call interrupted by a signal is simply repeated. On false, errno still holds the cause for the
// caller.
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

std::filesystem::path writeTemporaryFile(const std::filesystem::path& folder,
                                         const std::string& prefix, std::string_view contents,
                                         std::string& error) {
  std::string pattern = (folder / (prefix + "XXXXXX")).string();
  // mkostemp overwrites the six X's in place, so it needs a writable buffer ending in a null; the
  // name it chose is then read back from there.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  UniqueFd fd(::mkostemp(name.data(), O_CLOEXEC));
  if (!fd) {
    error = describe("cannot create a temporary file in", folder, errno);
    return {};
  }
  const std::filesystem::path temporary(name.data());
  // The message is built first because closing and unlinking may change errno. After a failed
  // close the descriptor is already given up, so the reset does nothing.
  auto fail = [&](const char* step) {
    error = describe(step, temporary, errno);
    fd.reset();
    ::unlink(temporary.c_str());
    return std::filesystem::path();
  };
  // A full disk may show at any of these steps, the last one included.
  if (!writeAll(fd.get(), contents)) return fail("cannot write");
  if (::fsync(fd.get()) != 0) return fail("cannot sync");
  if (!fd.close()) return fail("cannot close");
  return temporary;
}

bool writeAtomically(const std::filesystem::path& target, std::string_view contents,
                     std::string& error) {
  // A bare name such as "save.dat" has no parent, so the current folder is used. The temporary
  // file must share the target's folder because rename cannot cross file systems.
  const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  // Only a file is ever replaced: a device, a pipe or a folder of that name stays as it is.
  struct stat info {};
  // stat follows links, so a link to a device is refused too. A missing target makes stat fail,
  // and the write goes on to create it.
  if (::stat(target.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    error = target.string() + " is not a regular file";
    return false;
  }
  const std::filesystem::path temporary =
      writeTemporaryFile(folder, temporaryPrefixFor(target), contents, error);
  if (temporary.empty()) return false;
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    error = describe("cannot rename over", target, errno);
    ::unlink(temporary.c_str());
    return false;
  }
  return syncFolder(folder, error);
}

bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::string& error) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // An existing target gives EEXIST and ends here; only errors that can mean the exclusive rename
  // is unsupported go on to the link.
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
