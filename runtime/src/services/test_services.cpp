/*
 * Fills each service slot that is still empty with one suited to tests, such as scripted dialogs,
 * and keeps what the caller already put there.
 */
#include "rt/test_services.hpp"

#include "rt/analytics.hpp"
#include "rt/dialogs.hpp"
#include "rt/photo_roll.hpp"
#include "rt/store.hpp"
#include "rt/url_opener.hpp"

namespace rt {

void fillMissingServices(Services& services, const std::function<void(std::function<void()>)>& post,
                         const std::filesystem::path& scratchFolder) {
  if (!services.dialogs) services.dialogs = std::make_unique<ScriptedDialogs>(post);
  if (!services.urls) services.urls = std::make_unique<RecordingUrlOpener>();
  if (!services.analytics) services.analytics = std::make_unique<MemoryAnalytics>();
  // Photos and the store get separate subfolders of scratchFolder, so their files do not mix.
  if (!services.photos)
    services.photos = std::make_unique<FolderPhotoRoll>(scratchFolder / "photos");
  if (!services.store) services.store = std::make_unique<Store>(scratchFolder / "store");
}

}  // namespace rt
