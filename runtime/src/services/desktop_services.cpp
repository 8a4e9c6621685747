/*
 * Builds the services of a desktop run: dialogs are message boxes with a QuestionPanel behind them
 * or the panel alone, photos go to the pictures folder, and the store uses a given or a default
 * folder.
 */
#include "rt/desktop_services.hpp"

#include "rt/analytics.hpp"
#include "rt/dialogs.hpp"
#include "rt/photo_roll.hpp"
#include "rt/question_panel.hpp"
#include "rt/store.hpp"
#include "rt/url_opener.hpp"

namespace rt {

Services desktopServices(const DesktopServiceOptions& options) {
  Services services;
  if (options.messageBoxes) {
    auto boxes = std::make_unique<SdlDialogs>(options.post, options.parentWindow);
    boxes->setFallback(std::make_unique<QuestionPanel>());
    services.dialogs = std::move(boxes);
  } else {
    services.dialogs = std::make_unique<QuestionPanel>();
  }
  services.urls = std::make_unique<SdlUrlOpener>();
  services.analytics = std::make_unique<MemoryAnalytics>();
  services.photos = std::make_unique<FolderPhotoRoll>(
      defaultPicturesFolder(options.picturesFolderName), nullptr, options.photoPrefix);
  // A dataDir that is set but empty counts as not set, so the store falls back to the default save
  // folder.
  services.store = std::make_unique<Store>(options.dataDir && !options.dataDir->empty()
                                               ? *options.dataDir
                                               : defaultSaveFolder(options.saveFolderName));
  return services;
}

}  // namespace rt
