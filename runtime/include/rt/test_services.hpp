#pragma once
// Test back ends for every device service a run leaves empty: scripted dialogs, recorded
// addresses, screen views in memory, and a store and photo roll in a scratch folder.

#include <filesystem>
#include <functional>

#include "rt/stage.hpp"

namespace rt {

// Fills each empty service: ScriptedDialogs(post), RecordingUrlOpener, MemoryAnalytics,
// FolderPhotoRoll(scratchFolder / "photos"), Store(scratchFolder / "store"). The sound is left
// as it is. Folders are made when first written.
void fillMissingServices(Services& services, const std::function<void(std::function<void()>)>& post,
                         const std::filesystem::path& scratchFolder);

}  // namespace rt
