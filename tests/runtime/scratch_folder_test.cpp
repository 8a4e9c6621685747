// Scratch folders left by runs that were killed: a later start removes them, and nothing else.
#include "rt/scratch_folder.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "scratch_folder.hpp"

namespace {

namespace fs = std::filesystem;

// A process id that was a run and has ended.
pid_t anEndedRun() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// The system's temporary folder moved into a folder of the test's own while it runs.
class TemporaryFolderMoved {
 public:
  explicit TemporaryFolderMoved(const fs::path& to) {
    if (const char* was = std::getenv("TMPDIR")) was_ = was;
    ::setenv("TMPDIR", to.c_str(), 1);
  }
  ~TemporaryFolderMoved() {
    if (was_.empty())
      ::unsetenv("TMPDIR");
    else
      ::setenv("TMPDIR", was_.c_str(), 1);
  }

 private:
  std::string was_;
};

TEST(ScratchFolderTest, AStartRemovesTheFoldersOfEndedRunsAndNothingElse) {
  testing_support::ScratchFolder tmp;
  TemporaryFolderMoved moved(tmp.path());
  const std::string ended = std::to_string(anEndedRun());
  const std::string alive = std::to_string(::getpid());

  fs::create_directories(tmp / ("clinic-stage-" + ended + "-a1B2c3") / "store");
  std::ofstream(tmp / ("clinic-stage-" + ended + "-a1B2c3") / "store" / "420.json") << "{}";
  const rt::ScratchFolder mine(rt::STAGE_SCRATCH_PREFIX);
  const std::string kept[] = {
      "clinic-stage-" + alive + "-d4E5f6",  // a run still going
      "clinic-stage-g7H8i9",                // no process id to tell by
      "clinic-test-" + ended + "-j1K2l3",   // another prefix
      "clinic-stage-" + ended + "-file00",  // a file, not a folder
      "clinic-stage-" + ended + "-link00",  // a link to a folder elsewhere
      "clinic-stage-x" + ended + "-m4N5o6",
  };
  for (const auto& name : {kept[0], kept[1], kept[2], kept[5]}) fs::create_directories(tmp / name);
  std::ofstream(tmp / kept[3]) << "not a folder";
  fs::create_directories(tmp / "elsewhere" / "inside");
  fs::create_directory_symlink(tmp / "elsewhere", tmp / kept[4]);

  EXPECT_EQ(rt::ScratchFolder::removeThoseOfEndedRuns(rt::STAGE_SCRATCH_PREFIX), 1);
  EXPECT_FALSE(fs::exists(tmp / ("clinic-stage-" + ended + "-a1B2c3")));
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(tmp / name))) << name;
  EXPECT_TRUE(fs::exists(tmp / "elsewhere" / "inside"));
  EXPECT_TRUE(fs::is_directory(mine.path())) << "this run's own folder is alive";
  EXPECT_EQ(mine.path().parent_path(), tmp.path());
}

}  // namespace
