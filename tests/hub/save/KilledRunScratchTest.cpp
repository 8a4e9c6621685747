// A headless run killed before it could clean up leaves its scratch folder; the next start of
// the game removes it.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "hub/save/GameProcess.hpp"
#include "rt/scratch_folder.hpp"

namespace hub_testing {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> scratchFoldersIn(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& item : fs::directory_iterator(folder))
    if (item.path().filename().string().starts_with(std::string(rt::STAGE_SCRATCH_PREFIX) + "-"))
      found.push_back(item.path());
  return found;
}

TEST(KilledRunScratchTest, TheNextStartRemovesTheScratchFolderOfAKilledRun) {
  if (!fs::exists(gameExecutable())) GTEST_SKIP() << "the game is not built";
  const rt::ScratchFolder test("clinic-killed-run");
  const fs::path tmp = test / "tmp";
  fs::create_directories(tmp);
  const std::map<std::string, std::string> env{{"TMPDIR", tmp.string()}};

  // No data folder: the run saves into a scratch folder of its own.
  {
    GameProcess game({"--headless", "--frames", "100000000"}, env, test.path());
    for (int i = 0; i < 1000 && scratchFoldersIn(tmp).empty() && game.running(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(scratchFoldersIn(tmp).size(), 1u) << "the run made no scratch folder";
    game.kill();
    EXPECT_TRUE(game.wait().killed);
  }
  const auto left = scratchFoldersIn(tmp);
  ASSERT_EQ(left.size(), 1u);

  const GameEnd next = runGame({"--headless", "--frames", "1"}, test.path(), env);
  EXPECT_TRUE(next.ok()) << next.err;
  EXPECT_FALSE(fs::exists(left[0])) << left[0];
  EXPECT_TRUE(scratchFoldersIn(tmp).empty()) << "a run that ended by itself removes its own";
}

}  // namespace
}  // namespace hub_testing
