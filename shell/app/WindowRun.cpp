/*
 * Runs the game in a desktop window: it opens the window, builds the services around it, then the
 * stage and the shell, and hands all of it to the window loop. The result is 2 when no window can
 * be opened, 1 when an exception ends the run, and otherwise the loop's own code.
 */
#include "shell/app/WindowRun.hpp"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <stdexcept>

#include "rt/desktop_services.hpp"
#include "rt/sound_mixer.hpp"
#include "rt/window.hpp"
#include "shell/ShellSettings.hpp"
#include "shell/app/GameRun.hpp"

namespace {

constexpr const char* kTitle = "Tolly's Animal Clinic";

// A variable that is set but empty counts as not set.
bool set(const char* variable) {
  const char* v = std::getenv(variable);
  return v && *v;
}

// Without a window system (and no video driver asked for by name) there is nothing to try;
// saying so here keeps SDL's own probing messages off the terminal.
bool noWindowSystem() {
  return !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER");
}

}  // namespace

int runInWindow(const CommandLine& line, const std::filesystem::path& moduleFolder) {
  auto noDisplay = [](const std::string& reason) {
    std::cerr << "clinic: no display to open a window on (" << reason
              << "); use --headless to play without one\n";
    return 2;
  };
  if (noWindowSystem()) return noDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
  try {
    std::string reason;
    auto opened = rt::Window::openOnDisplay(kTitle, 800, 480, reason);
    if (!opened) return noDisplay(reason);
    rt::Window& window = *opened;
    // Dialog answers are posted to the stage, which exists only once the services are made.
    rt::Stage* stageForPosts = nullptr;
    rt::DesktopServiceOptions options;
    // The pointer is captured by reference, so the closure sees the stage assigned further down,
    // although it is made while the pointer is still null. Whatever is posted while it is null is
    // dropped.
    options.post = [&stageForPosts](std::function<void()> fn) {
      if (stageForPosts) stageForPosts->post(std::move(fn));
    };
    options.dataDir = line.dataDir;
    options.saveFolderName = shell_settings::SAVE_FOLDER_NAME;
    options.picturesFolderName = shell_settings::PICTURES_FOLDER_NAME;
    options.photoPrefix = shell_settings::PHOTO_FILE_PREFIX;
    options.parentWindow = [&window] { return window.sdlWindow(); };
    options.messageBoxes = !line.windowQuestions;
    rt::Services services = rt::desktopServices(options);
    services.sound = rt::openSoundOrSilence();
    auto stage = std::make_shared<rt::Stage>(std::move(services));
    stageForPosts = stage.get();

    // With no seed given each start takes one from the clock, whereas a headless run falls back to
    // 1 and so repeats.
    auto shell = startGame(*stage, moduleFolder, line.seed ? *line.seed : clockSeed());
    if (line.open) openModule(*shell, *line.open, line.clock);
    std::function<void()> firstFrameShown;
    // Left empty without --time-start. The captured locals outlive the call to runWindow, the one
    // place this is handed to.
    if (line.timeStart)
      firstFrameShown = [&stage, &window] {
        // The clock is read before anything else, so that asking for the renderer and printing do
        // not add to the time.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(window.sdlRenderer(), &info) == 0)
          std::cout << "window renderer: " << info.name << "\n";
        std::cout << "first frame at "
                  << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() << " ns"
                  << std::endl;
        // Asks the application to leave; the exit code is 0.
        stage->application().exit(0);
      };
    const int code = rt::runWindow(*stage, window, firstFrameShown);
    // The stage goes away when this block ends, so the raw pointer is cleared first and later
    // posts are dropped.
    stageForPosts = nullptr;
    return code;
  } catch (const std::exception& e) {
    std::cerr << "clinic: " << e.what() << "\n";
    return 1;
  }
}
