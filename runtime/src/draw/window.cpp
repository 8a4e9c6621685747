#include "rt/window.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "rt/stage.hpp"

namespace rt {

namespace {

bool isHeadlessDriver(std::string_view driver) {
  return driver == "dummy" || driver == "offscreen";
}

// Touches reach the stage as touches only: SDL is told not to turn them into mouse events
// (nor the mouse into touches), so a tap is never counted twice.
void setInputHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

}  // namespace

bool Window::displayAvailable(std::string* reason) {
  auto fail = [reason](std::string why) {
    if (reason) *reason = std::move(why);
    return false;
  };
  if (const char* env = std::getenv("SDL_VIDEODRIVER"); env && isHeadlessDriver(env)) {
    return fail(std::string("no display: SDL_VIDEODRIVER is ") + env);
  }
  setInputHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return fail(std::string("no display: ") + SDL_GetError());
  bool ok = true;
  std::string why;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || isHeadlessDriver(driver)) {
    ok = false;
    why = std::string("no display: the video driver is ") + (driver ? driver : "none");
  } else if (SDL_GetNumVideoDisplays() < 1) {
    ok = false;
    why = "no display: SDL finds no screen";
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok ? true : fail(why);
}

Window::Window(const std::string& title, int width, int height) {
  setInputHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
  }
  videoStarted_ = true;
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  sdlRenderer_.reset(
      SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!sdlRenderer_)
    sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!sdlRenderer_) {
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  }
  renderer_ = std::make_unique<Renderer>(sdlRenderer_.get());
  // SDL keeps the screen awake by default; the game asks for it when it wants it.
  SDL_EnableScreenSaver();
}

Window::~Window() {
  renderer_.reset();
  sdlRenderer_.reset();
  window_.reset();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::present(const DisplayObject& root) {
  renderer_->drawFrame(root);
  SDL_RenderPresent(sdlRenderer_.get());
}

void Window::size(int& width, int& height) const {
  SDL_GetWindowSize(window_.get(), &width, &height);
}

int runWindow(Stage& stage, Window& window) {
  if (!stage.drawToBitmap) installDrawing(stage);
  WindowInput input(stage);
  TickPacer pacer;
  bool screenKeptAwake = false;
  bool redraw = true;
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000.0;

  while (!stage.application().exitRequested()) {
    SDL_Event e;
    int waitMs = std::max(1, int(pacer.untilNextMs()));
    if (SDL_WaitEventTimeout(&e, waitMs)) {
      int w = 0, h = 0;
      window.size(w, h);
      do {
        input.handle(e, w, h);
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
          redraw = true;
        }
      } while (SDL_PollEvent(&e));
    }
    if (stage.application().keepAwake != screenKeptAwake) {
      screenKeptAwake = stage.application().keepAwake;
      if (screenKeptAwake) {
        SDL_DisableScreenSaver();
      } else {
        SDL_EnableScreenSaver();
      }
    }

    Uint64 now = SDL_GetPerformanceCounter();
    int due = pacer.advance(double(now - last) / ticksPerMs);
    last = now;
    for (int i = 0; i < due && !stage.application().exitRequested(); ++i) stage.tick();
    if (stage.application().exitRequested()) break;

    bool minimized = (SDL_GetWindowFlags(window.sdlWindow()) & SDL_WINDOW_MINIMIZED) != 0;
    if ((due > 0 || redraw) && !minimized) {
      window.present(stage);
      redraw = false;
    }
  }
  return stage.application().exitCode();
}

}  // namespace rt
