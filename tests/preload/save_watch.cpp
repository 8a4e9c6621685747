// Preloaded into the game (LD_PRELOAD) by the saved game's kill test, to see what the game
// puts on disk and to kill it in the middle of a save.
//
//   CLINIC_WATCH_SAVE=<path>        the saved game's file
//   CLINIC_WATCH_LOG=<folder>       when the save, or a temporary file of it, is synced, its
//                                   bytes are copied to <folder>/<n>.json (n = 1, 2 ... over
//                                   every run): each state the game has put in place, or is
//                                   about to
//   CLINIC_WATCH_CUT=<n>:<permille> the n-th write() into the save's folder in this run writes
//                                   only that part of its bytes, then the process is killed
//
// Only the game's direct calls of fsync() and write() are seen, which is how it saves; a save
// is synced before it is put in place, however it is put there.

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

using SyncFn = int (*)(int);
using WriteFn = ssize_t (*)(int, const void*, size_t);

SyncFn realSync() {
  static auto fn = reinterpret_cast<SyncFn>(::dlsym(RTLD_NEXT, "fsync"));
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

// The file an open descriptor leads to, when it lies in the save's folder; empty otherwise.
std::filesystem::path inTheSavesFolder(int fd) {
  const char* save = setting("CLINIC_WATCH_SAVE");
  if (!save) return {};
  char link[4096];
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(proc.c_str(), link, sizeof link - 1);
  if (n <= 0) return {};
  link[n] = '\0';
  const std::filesystem::path file(link);
  if (file.parent_path() !=
      std::filesystem::weakly_canonical(std::filesystem::path(save)).parent_path())
    return {};
  return file;
}

bool isTheSaveOrItsTemporary(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  const std::string save = std::filesystem::path(setting("CLINIC_WATCH_SAVE")).filename().string();
  return name == save || name.rfind("." + save + ".tmp", 0) == 0;
}

}  // namespace

extern "C" int fsync(int fd) {
  if (const char* log = setting("CLINIC_WATCH_LOG")) {
    const auto file = inTheSavesFolder(fd);
    if (!file.empty() && isTheSaveOrItsTemporary(file) && !copyAll(file.c_str(), nextLogEntry(log)))
      std::fprintf(stderr, "save_watch: cannot copy %s to the log %s\n", file.c_str(), log);
  }
  return realSync()(fd);
}

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static const char* cut = setting("CLINIC_WATCH_CUT");
  if (!cut || fd <= 2 || inTheSavesFolder(fd).empty()) return realWrite()(fd, data, size);
  static long writes = 0;
  const long at = std::strtol(cut, nullptr, 10);
  const char* colon = std::strchr(cut, ':');
  const long permille = colon ? std::strtol(colon + 1, nullptr, 10) : 500;
  if (++writes != at) return realWrite()(fd, data, size);
  realWrite()(fd, data, size * size_t(permille) / 1000);
  ::kill(::getpid(), SIGKILL);
  return -1;  // not reached
}
