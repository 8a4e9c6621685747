#pragma once
// A program started as a process of its own, its standard output read back: the benchmarks
// that time what only a fresh process shows (a window's start, a module's first load).

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace bench {

inline std::int64_t steadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct ChildRun {
  std::int64_t spawnedNs = 0;  // the steady clock just before the spawn
  std::string said;            // its standard output, as far as it was read
  bool answered = false;       // `enough` was satisfied (or the output ended, when none given)
  bool exitedWell = false;     // it ended with exit code 0
  std::string error;           // why it could not be started
};

// Runs `command` (argv[0] a path) with `environment` (NAME=value entries), its standard error
// quietened when `quiet`. Output is read until `enough(said)` holds, the output ends or
// `timeoutMs` pass; a program still running then is waited for, or killed after a timeout.
inline ChildRun runChild(const std::vector<std::string>& command,
                         const std::vector<std::string>& environment,
                         const std::function<bool(const std::string&)>& enough, bool quiet,
                         int timeoutMs = 10'000) {
  ChildRun run;
  int out[2];
  if (::pipe(out) != 0) {
    run.error = "no pipe";
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  if (quiet) posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<std::string> args = command, env = environment;
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  run.spawnedNs = steadyNs();
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (failed) {
    ::close(out[0]);
    run.error = "cannot start " + command[0] + ": " + std::strerror(failed);
    return run;
  }
  const std::int64_t deadline = run.spawnedNs + std::int64_t(timeoutMs) * 1'000'000;
  bool ended = false;
  while (!run.answered) {
    pollfd p{out[0], POLLIN, 0};
    const int left = int((deadline - steadyNs()) / 1'000'000);
    if (left <= 0 || ::poll(&p, 1, left) <= 0) break;
    char buffer[256];
    const ssize_t n = ::read(out[0], buffer, sizeof buffer);
    if (n <= 0) {
      ended = true;
      break;
    }
    run.said.append(buffer, std::size_t(n));
    run.answered = enough && enough(run.said);
  }
  if (!enough && ended) run.answered = true;
  ::close(out[0]);
  if (!run.answered) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.exitedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

}  // namespace bench
