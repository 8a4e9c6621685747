/*
 * Starts the game's executable as a child process with its output going to two files, and turns
 * its end into a GameEnd. The constructor builds the arguments and environment and spawns the
 * child; running(), wait() and the destructor then share pid_, status_ and collected_. A child's
 * status can be fetched from the system only once, so collected_ records that status_ already
 * holds it and that pid_ must no longer be signalled or waited for. The output files are read only
 * in wait(), after the child has ended.
 */
#include "hub/save/GameProcess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace hub_testing {
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::filesystem::path gameExecutable() {
  return std::filesystem::path(CLINIC_MODULE_DIR).parent_path() / "clinic";
}

GameProcess::GameProcess(const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env,
                         const std::filesystem::path& folder)
    : outFile_(folder / "game.out"), errFile_(folder / "game.err") {
  std::vector<std::string> argStrings{gameExecutable().string()};
  argStrings.insert(argStrings.end(), args.begin(), args.end());
  // Later layers overwrite earlier ones: these defaults, then this process's environment, then
  // env. An SDL_VIDEODRIVER already set outside therefore replaces "dummy".
  std::map<std::string, std::string> all{{"SDL_VIDEODRIVER", "dummy"},
                                         {"SDL_AUDIODRIVER", "dummy"}};
  for (char** e = environ; *e; ++e) {
    std::string entry(*e);
    if (auto eq = entry.find('='); eq != std::string::npos)
      all.insert_or_assign(entry.substr(0, eq), entry.substr(eq + 1));
  }
  for (const auto& [k, v] : env) all.insert_or_assign(k, v);
  std::vector<std::string> envStrings;
  for (const auto& [k, v] : all) envStrings.push_back(k + "=" + v);

  // These arrays only point into argStrings and envStrings, so neither vector may change or go
  // away before posix_spawn returns. Both lists must end in a null pointer.
  std::vector<char*> argv, envp;
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : envStrings) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself. Throwing from the constructor means the
  // destructor never runs, so no signal is sent for a child that was never started.
  if (failed) throw std::runtime_error("cannot start " + argStrings[0]);
}

GameProcess::~GameProcess() {
  if (!collected_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status_, 0);
  }
}

bool GameProcess::running() {
  if (collected_) return false;
  const pid_t r = ::waitpid(pid_, &status_, WNOHANG);
  if (r == pid_) collected_ = true;
  return !collected_;
}

void GameProcess::kill() {
  if (!collected_) ::kill(pid_, SIGKILL);
}

GameEnd GameProcess::wait() {
  if (!collected_) {
    // A signal arriving in this process can interrupt the wait; only that case tries again.
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    collected_ = true;
  }
  GameEnd end;
  end.killed = WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL;
  end.exitCode = WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  end.out = readFile(outFile_);
  end.err = readFile(errFile_);
  return end;
}

GameEnd runGame(const std::vector<std::string>& args, const std::filesystem::path& folder,
                const std::map<std::string, std::string>& env) {
  GameProcess game(args, env, folder);
  return game.wait();
}

}  // namespace hub_testing
