#pragma once
// The device services of the real game on a desktop.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "rt/stage.hpp"

struct SDL_Window;

namespace rt {

struct DesktopServiceOptions {
  // Queues a callback for the next tick's event phase (dialog answers).
  std::function<void(std::function<void()>)> post;
  // --data-dir; the per-user save folder when empty.
  std::optional<std::filesystem::path> dataDir;
  // The window the questions are modal to; may be empty.
  std::function<SDL_Window*()> parentWindow;
  // False: the questions are asked in the game's window even where the system has boxes.
  bool messageBoxes = true;
  // The game's own names on the device: its folder in the per-user data folder, its folder in
  // the pictures folder, and how its photos' file names begin.
  std::string saveFolderName = "game";
  std::string picturesFolderName = "Game";
  std::string photoPrefix = "photo";
};

// SdlDialogs (falling back on a QuestionPanel in the game's window), SdlUrlOpener, MemoryAnalytics,
// a FolderPhotoRoll in the game's pictures folder and a Store in the data folder. The sound is left
// empty for the caller.
Services desktopServices(const DesktopServiceOptions& options);

}  // namespace rt
