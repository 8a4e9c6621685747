#include "rt/window.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "rt/stage.hpp"
#include "rt/tick_end.hpp"

namespace rt {

namespace {

// Of a 40 ms tick, what rendering texts ahead of their first draw may take after a frame.
constexpr double IDLE_TEXT_MS = 3;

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

// With SDL's video started: why its display cannot be used, or empty when it can.
std::string displayProblem() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || isHeadlessDriver(driver))
    return std::string("no display: the video driver is ") + (driver ? driver : "none");
  if (SDL_GetNumVideoDisplays() < 1) return "no display: SDL finds no screen";
  return {};
}

// Starts SDL's video for a window, or says why it cannot; a dummy or offscreen driver asked
// for by name is not even started.
std::string startVideo() {
  if (const char* env = std::getenv("SDL_VIDEODRIVER"); env && isHeadlessDriver(env))
    return std::string("no display: SDL_VIDEODRIVER is ") + env;
  setInputHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return std::string("no display: ") + SDL_GetError();
  return {};
}

SDL_Renderer* makeRenderer(SDL_Window* window, WindowDrawing drawing) {
  if (drawing == WindowDrawing::Accelerated)
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Left to itself SDL would show the software renderer's pixels through a GL texture, which
  // costs the very GL start this choice avoids (an SDL_FRAMEBUFFER_ACCELERATION set by the user
  // still wins over this hint).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool Window::displayAvailable(std::string* reason) {
  std::string why = startVideo();
  if (why.empty()) {
    why = displayProblem();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  if (reason) *reason = why;
  return why.empty();
}

std::unique_ptr<Window> Window::openOnDisplay(const std::string& title, int width, int height,
                                              std::string& reason) {
  reason = startVideo();
  if (!reason.empty()) return nullptr;
  reason = displayProblem();
  if (!reason.empty()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  // The check and the window share one start of SDL's video: starting it costs tens of ms.
  std::unique_ptr<Window> window(new Window(VideoStarted{}));
  window->make(title, width, height);
  return window;
}

Window::Window(const std::string& title, int width, int height) {
  setInputHints();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("cannot start the display: ") + SDL_GetError());
  }
  try {
    make(title, width, height);
  } catch (...) {
    sdlRenderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw;
  }
  videoStarted_ = true;
}

Window::Window(VideoStarted) : videoStarted_(true) {}

void Window::make(const std::string& title, int width, int height) {
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  const WindowDrawing chosen = chooseWindowDrawing(displayDrawingFacts(window_.get()));
  sdlRenderer_.reset(makeRenderer(window_.get(), chosen));
  if (!sdlRenderer_) {
    const WindowDrawing other =
        chosen == WindowDrawing::Software ? WindowDrawing::Accelerated : WindowDrawing::Software;
    sdlRenderer_.reset(makeRenderer(window_.get(), other));
  }
  if (!sdlRenderer_)
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  SDL_RendererInfo info;
  drawing_ = SDL_GetRendererInfo(sdlRenderer_.get(), &info) == 0 &&
                     (info.flags & SDL_RENDERER_SOFTWARE) != 0
                 ? WindowDrawing::Software
                 : WindowDrawing::Accelerated;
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

int runWindow(Stage& stage, Window& window, const std::function<void()>& firstFrameShown) {
  if (!stage.drawToBitmap) installDrawing(stage);
  WindowInput input(stage);
  TickPacer pacer;
  bool screenKeptAwake = false;
  bool redraw = true;
  bool shownOnce = false;
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerMs = double(SDL_GetPerformanceFrequency()) / 1000.0;

  while (!stage.application().exitRequested()) {
    SDL_Event e;
    // The first frame is not kept waiting for an event (a window that starts minimized waits).
    const bool firstFrameDue =
        !shownOnce && (SDL_GetWindowFlags(window.sdlWindow()) & SDL_WINDOW_MINIMIZED) == 0;
    const int waitMs = firstFrameDue ? 0 : std::max(1, int(pacer.untilNextMs()));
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
    for (int i = 0; i < due && !stage.application().exitRequested(); ++i) {
      if (i > 0) endTick(stage);  // a tick caught up is not drawn
      stage.tick();
    }
    if (stage.application().exitRequested()) break;

    bool minimized = (SDL_GetWindowFlags(window.sdlWindow()) & SDL_WINDOW_MINIMIZED) != 0;
    const bool drawn = (due > 0 || redraw) && !minimized;
    if (drawn) {
      window.present(stage);
      redraw = false;
      if (!shownOnce && firstFrameShown) firstFrameShown();
      shownOnce = true;
    }
    endTick(stage);  // the frame of the last tick is shown: its saves are written now
    if (drawn) window.renderer().prepareTexts(stage, IDLE_TEXT_MS);  // before they are shown
  }
  endTick(stage);  // the tick that asked to leave
  return stage.application().exitCode();
}

}  // namespace rt
