// A child process saves an object over and over and is killed at a random moment. Whatever
// the moment, the next load must parse and hold exactly one state the child committed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "rt/store.hpp"
#include "scratch_folder.hpp"

namespace {

constexpr int DEFAULT_ITERATIONS = 300;

int iterations() {
  // The soak script asks for many more.
  if (const char* n = std::getenv("CLINIC_STORE_KILL_ITERATIONS")) return std::max(1, std::atoi(n));
  return DEFAULT_ITERATIONS;
}

// Every field follows from the counter, so a torn or mixed save cannot pass for a real one.
void writeState(rt::StoreObject& object, std::int64_t counter) {
  object.set("counter", counter);
  object.set("twice", counter * 2);
  object.set("label", "state-" + std::to_string(counter));
  object.set("odd", counter % 2 == 1);
  object.set("numbers", std::vector<double>(std::size_t(counter % 50 + 1), double(counter)));
  object.set("texts", std::vector<std::string>(std::size_t(counter % 30 + 1),
                                               std::string(40, char('a' + counter % 26))));
}

::testing::AssertionResult isWholeState(const rt::StoreObject& object, std::int64_t counter) {
  const auto fail = [&](const char* key) {
    return ::testing::AssertionFailure()
           << "counter " << counter << " but " << key << " does not match";
  };
  if (object.getInt("twice") != counter * 2) return fail("twice");
  const auto label = object.getText("label");
  if (!label || *label != "state-" + std::to_string(counter)) return fail("label");
  if (object.getBool("odd") != (counter % 2 == 1)) return fail("odd");
  if (object.getNumbers("numbers") !=
      std::vector<double>(std::size_t(counter % 50 + 1), double(counter)))
    return fail("numbers");
  if (object.getTexts("texts") !=
      std::vector<std::string>(std::size_t(counter % 30 + 1),
                               std::string(40, char('a' + counter % 26))))
    return fail("texts");
  if (object.keys().size() != 6) return fail("keys");
  return ::testing::AssertionSuccess();
}

// The child: continues from what it finds, reports each counter once its save has returned.
[[noreturn]] void saveForever(const std::filesystem::path& folder, int reportFd) {
  rt::Store store(folder);
  auto object = store.getLocal("420");
  for (std::int64_t counter = object->getInt("counter").value_or(-1) + 1;; ++counter) {
    writeState(*object, counter);
    if (!object->flush()) ::_exit(2);
    if (::write(reportFd, &counter, sizeof counter) != sizeof counter) ::_exit(3);
  }
}

TEST(StoreKillTest, AKilledSaveLeavesTheOldStateOrTheNewOne) {
  testing_support::ScratchFolder folder;
  std::mt19937 random(20240501);
  std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
  std::int64_t known = -1;  // the last state seen on disk; -1 before any
  const int rounds = iterations();

  for (int round = 0; round < rounds; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeFds[0]);
      saveForever(folder.path(), pipeFds[1]);
    }
    ::close(pipeFds[1]);
    std::int64_t reported = known, counter = 0;
    // Every other round lets the child get one save through first, so that where starting
    // the child is slow (the sanitizer build) kills still land in the middle of saves.
    if (round % 2 == 1 && ::read(pipeFds[0], &counter, sizeof counter) == sizeof counter)
      reported = counter;
    ::usleep(useconds_t(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;

    while (::read(pipeFds[0], &counter, sizeof counter) == sizeof counter) reported = counter;
    ::close(pipeFds[0]);

    rt::Store store(folder.path());
    ::testing::internal::CaptureStderr();
    auto object = store.getLocal("420");
    const std::string said = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(said.empty()) << "round " << round << ": " << said;

    // The save in flight when the kill came may or may not have landed.
    const std::int64_t found = object->getInt("counter").value_or(-1);
    ASSERT_TRUE(found == reported || found == reported + 1)
        << "round " << round << ": found " << found << ", last reported " << reported;
    if (found >= 0)
      ASSERT_TRUE(isWholeState(*object, found)) << "round " << round;
    else
      ASSERT_TRUE(object->keys().empty());
    known = found;
  }
  // Temporary files of killed saves are cleared at load; only the object's file is left.
  EXPECT_EQ(folder.list(), (std::vector<std::string>{"420.json"}));
  EXPECT_GT(known, 0) << "the child never got a save through";
}

}  // namespace
