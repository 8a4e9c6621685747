#include "rt/scratch_folder.hpp"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rt {

namespace {

std::filesystem::path temporaryFolder() {
  std::error_code ec;
  auto base = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path("/tmp") : base;
}

// The run that made a folder named "<prefix>-<pid>-XXXXXX", or none for another name.
std::optional<pid_t> makerOf(const std::string& name, std::string_view prefix) {
  const std::string start = std::string(prefix) + "-";
  constexpr std::size_t kUniqueEnding = 7;  // "-XXXXXX"
  if (!name.starts_with(start) || name.size() <= start.size() + kUniqueEnding) return std::nullopt;
  const std::string_view middle(name.data() + start.size(),
                                name.size() - start.size() - kUniqueEnding);
  if (name[name.size() - kUniqueEnding] != '-') return std::nullopt;
  pid_t pid = 0;
  auto [end, error] = std::from_chars(middle.data(), middle.data() + middle.size(), pid);
  if (error != std::errc{} || end != middle.data() + middle.size() || pid <= 0) return std::nullopt;
  return pid;
}

// A process that exists, or one this user may not signal: only a run known to be gone loses
// its folder.
bool alive(pid_t pid) { return ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

ScratchFolder::ScratchFolder(std::string_view prefix) {
  const auto base = temporaryFolder();
  // The maker's process id in the name tells a later start whether the run is still alive.
  std::string pattern =
      (base / (std::string(prefix) + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (!::mkdtemp(name.data()))
    throw std::runtime_error("cannot make a scratch folder under " + base.string());
  path_ = name.data();
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

int ScratchFolder::removeThoseOfEndedRuns(std::string_view prefix) {
  std::error_code ec;
  std::filesystem::directory_iterator it(temporaryFolder(), ec), end;
  int removed = 0;
  for (; !ec && it != end; it.increment(ec)) {
    const auto maker = makerOf(it->path().filename().string(), prefix);
    if (!maker || alive(*maker)) continue;
    // Only a real folder of this user's own: never a link, never someone else's.
    struct stat st {};
    if (::lstat(it->path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
      continue;
    std::error_code ignored;
    if (std::filesystem::remove_all(it->path(), ignored) > 0) ++removed;
  }
  return removed;
}

}  // namespace rt
