#pragma once
// The game's own executable of this build, run as a process of its own: headless, on a save
// folder of the test's choosing, ended by itself or killed.

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hub_testing {

struct GameEnd {
  bool killed = false;  // by SIGKILL
  int exitCode = -1;    // when it ended by itself; -1 for any other signal
  std::string out;      // what it wrote on stdout and stderr
  std::string err;
  bool ok() const { return !killed && exitCode == 0; }
};

class GameProcess {
 public:
  // Starts `clinic <args>` with `env` added to this process's environment. Its output goes to
  // files in `folder`.
  GameProcess(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
              const std::filesystem::path& folder);
  ~GameProcess();  // kills and collects a game still running
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Whether it is still running (it is collected once it has ended).
  bool running();
  void kill();
  GameEnd wait();

 private:
  pid_t pid_ = -1;
  int status_ = 0;
  bool collected_ = false;
  std::filesystem::path outFile_, errFile_;
};

// The executable beside the module folder.
std::filesystem::path gameExecutable();

// A file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// Runs the game to its end.
GameEnd runGame(const std::vector<std::string>& args, const std::filesystem::path& folder,
                const std::map<std::string, std::string>& env = {});

}  // namespace hub_testing
