// Preloaded into the game (LD_PRELOAD) by the saved game's kill test, to see what the game
// puts on disk and to kill it in the middle of a save.
//
//   CLINIC_WATCH_SAVE=<path>        the saved game's file
//   CLINIC_WATCH_LOG=<folder>       before a file is renamed onto the save, its bytes are copied
//                                   to <folder>/<n>.json (n = 1, 2 ... over every run): each
//                                   state the game has put in place, or was about to
//   CLINIC_WATCH_CUT=<n>:<permille> the n-th write() into the save's folder in this run writes
//                                   only that part of its bytes, then the process is killed
//
// Only the game's direct calls of rename() and write() are seen, which is how it saves.

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using RenameFn = int (*)(const char*, const char*);
using WriteFn = ssize_t (*)(int, const void*, size_t);

RenameFn realRename() {
  static auto fn = reinterpret_cast<RenameFn>(::dlsym(RTLD_NEXT, "rename"));
  return fn;
}

WriteFn realWrite() {
  static auto fn = reinterpret_cast<WriteFn>(::dlsym(RTLD_NEXT, "write"));
  return fn;
}

const char* setting(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

bool isTheSave(const char* path) {
  const char* save = setting("CLINIC_WATCH_SAVE");
  if (!save || !path) return false;
  return std::filesystem::path(path).filename() == std::filesystem::path(save).filename();
}

bool copyAll(const char* from, const std::filesystem::path& to) {
  const int in = ::open(from, O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = out >= 0;
  char buffer[8192];
  for (ssize_t n; ok && (n = ::read(in, buffer, sizeof buffer)) > 0;)
    for (ssize_t done = 0; ok && done < n;) {
      const ssize_t w = realWrite()(out, buffer + done, size_t(n - done));
      ok = w > 0;
      done += w;
    }
  ::close(in);
  if (out >= 0) ok = ::close(out) == 0 && ok;
  return ok;
}

// The next number of the log: one more than the files already there.
std::filesystem::path nextLogEntry(const std::filesystem::path& log) {
  std::size_t count = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(log, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    ++count;
  return log / (std::to_string(count + 1) + ".json");
}

bool writesIntoTheSavesFolder(int fd) {
  const char* save = setting("CLINIC_WATCH_SAVE");
  if (!save) return false;
  char link[4096];
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
  if (n <= 0) return false;
  link[n] = '\0';
  return std::filesystem::path(link).parent_path() ==
         std::filesystem::weakly_canonical(std::filesystem::path(save)).parent_path();
}

}  // namespace

extern "C" int rename(const char* from, const char* to) {
  if (const char* log = setting("CLINIC_WATCH_LOG"); log && isTheSave(to))
    if (!copyAll(from, nextLogEntry(log)))
      std::fprintf(stderr, "save_watch: cannot copy %s to the log %s\n", from, log);
  return realRename()(from, to);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static const char* cut = setting("CLINIC_WATCH_CUT");
  if (!cut || fd <= 2 || !writesIntoTheSavesFolder(fd)) return realWrite()(fd, data, size);
  static long writes = 0;
  const long at = std::strtol(cut, nullptr, 10);
  const char* colon = std::strchr(cut, ':');
  const long permille = colon ? std::strtol(colon + 1, nullptr, 10) : 500;
  if (++writes != at) return realWrite()(fd, data, size);
  realWrite()(fd, data, size * size_t(permille) / 1000);
  ::kill(::getpid(), SIGKILL);
  return -1;  // not reached
}
