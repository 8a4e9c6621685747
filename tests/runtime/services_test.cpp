/*
 * Checks how a set of services is put together: fillMissingServices puts test back ends into empty
 * slots and keeps filled ones, while desktopServices builds the SDL and folder-based ones. The
 * slots hold interface pointers, so the tests tell the back ends apart by their dynamic type. The
 * post queue stands between a scripted dialog and its callback, and nothing reaches the callback
 * until the queue is drained.
 */
#include <gtest/gtest.h>

#include "post_queue.hpp"
#include "rt/analytics.hpp"
#include "rt/desktop_services.hpp"
#include "rt/dialogs.hpp"
#include "rt/photo_roll.hpp"
#include "rt/store.hpp"
#include "rt/test_services.hpp"
#include "rt/url_opener.hpp"

namespace {

// Gives a borrowed pointer, or null both for an empty slot and for a back end of another type.
// That is why the tests assert on it before they dereference it.
template <class T, class P>
T* as(const std::unique_ptr<P>& p) {
  return dynamic_cast<T*>(p.get());
}

TEST(FillMissingServicesTest, GivesEveryEmptyServiceItsTestBackEnd) {
  testing_support::PostQueue queue;
  rt::Services services;
  rt::fillMissingServices(services, queue.poster(), "/scratch");
  ASSERT_NE(as<rt::ScriptedDialogs>(services.dialogs), nullptr);
  EXPECT_NE(as<rt::RecordingUrlOpener>(services.urls), nullptr);
  EXPECT_NE(as<rt::MemoryAnalytics>(services.analytics), nullptr);
  ASSERT_NE(as<rt::FolderPhotoRoll>(services.photos), nullptr);
  EXPECT_EQ(as<rt::FolderPhotoRoll>(services.photos)->folder(), "/scratch/photos");
  ASSERT_NE(services.store, nullptr);
  EXPECT_EQ(services.store->folder(), "/scratch/store");

  // The scripted dialogs answer through the queue they were given.
  std::string chosen;
  services.dialogs->ask("Reset Game", "Sure?", "YES!", "NO!",
                        [&](const std::string& label) { chosen = label; });
  ASSERT_TRUE(as<rt::ScriptedDialogs>(services.dialogs)->answer("YES!"));
  // answer() has found the button and returned true, but the callback is only posted, so the label
  // is still empty here and arrives with drain().
  EXPECT_EQ(chosen, "");
  queue.drain();
  EXPECT_EQ(chosen, "YES!");
}

TEST(FillMissingServicesTest, LeavesWhatIsThereAlone) {
  rt::Services services;
  auto analytics = std::make_unique<rt::MemoryAnalytics>();
  analytics->setSupported(false);
  // Taken before the move, because the local pointer is null afterwards. Comparing addresses shows
  // that the same object stayed, not merely one of the same type.
  const auto* kept = analytics.get();
  services.analytics = std::move(analytics);
  services.store = std::make_unique<rt::Store>("/mine");
  rt::fillMissingServices(services, {}, "/scratch");
  EXPECT_EQ(services.analytics.get(), kept);
  EXPECT_EQ(services.store->folder(), "/mine");
}

TEST(DesktopServicesTest, UsesTheRealBackEndsAndTheGivenDataFolder) {
  rt::DesktopServiceOptions options;
  options.dataDir = "/data/clinic";
  const rt::Services services = rt::desktopServices(options);
  EXPECT_NE(as<rt::SdlDialogs>(services.dialogs), nullptr);
  EXPECT_NE(as<rt::SdlUrlOpener>(services.urls), nullptr);
  EXPECT_NE(as<rt::MemoryAnalytics>(services.analytics), nullptr);
  ASSERT_NE(as<rt::FolderPhotoRoll>(services.photos), nullptr);
  // Only the last path component is compared, so the test does not depend on where the machine
  // keeps its pictures.
  EXPECT_EQ(as<rt::FolderPhotoRoll>(services.photos)->folder().filename(),
            options.picturesFolderName);
  ASSERT_NE(services.store, nullptr);
  EXPECT_EQ(services.store->folder(), "/data/clinic");
  EXPECT_EQ(services.sound, nullptr) << "the sound is the caller's";
}

}  // namespace
