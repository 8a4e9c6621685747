#pragma once
// The game's window and its main loop: SDL events become stage input, the stage ticks 25
// times a second, and the tree is drawn after each round of ticks.

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rt/geometry.hpp"
#include "rt/renderer.hpp"

namespace rt {

class Stage;

// ---- Exact fit: window positions to stage units, separate x and y factors ----
Point windowToStage(double x, double y, int windowWidth, int windowHeight);
// A touch position, given by SDL as 0..1 across the window.
Point touchToStage(double normalizedX, double normalizedY);

// The stage's key code (see rt::Key) for an SDL key; 0 for keys the game has no use for.
int keyCodeFor(SDL_Keycode key);

// Fixed steps of 40 ms. Time owed beyond a few ticks is dropped rather than caught up, so
// a stall (a slow disk, a debugger) does not make the game race afterwards.
class TickPacer {
 public:
  static constexpr double STEP_MS = 40.0;
  static constexpr int MAX_CATCH_UP = 4;
  // Ticks to run now, after `elapsedMs` more milliseconds have passed.
  int advance(double elapsedMs);
  // Milliseconds until the next tick is due.
  double untilNextMs() const { return STEP_MS - owed_; }

 private:
  double owed_ = 0;
};

// Turns SDL events into stage input: pointer (mouse or one finger), keys, activation,
// quitting. Separate from the window so that it can be fed made-up events.
class WindowInput {
 public:
  explicit WindowInput(Stage& stage) : stage_(stage) {}
  // windowWidth and windowHeight: the window's size in the units of mouse positions.
  void handle(const SDL_Event& event, int windowWidth, int windowHeight);
  bool active() const { return active_; }

 private:
  void setActive(bool active);
  Stage& stage_;
  bool active_ = true;
  std::optional<SDL_FingerID> finger_;  // the finger that drives the pointer
};

// ---- How the window draws ----
// A display with hardware drawing gets an accelerated renderer (with vsync). One without it (an
// X server that offers no direct rendering: a virtual or remote display) gets SDL's software
// renderer, which there starts in a fraction of a millisecond, where a GL renderer that itself
// draws in software takes about 90 ms, and draws the game's rows of rectangles faster. The
// software renderer has no vsync: the tick pacer sets the pace. SDL_RENDER_DRIVER, when set,
// decides: "software" for the software renderer, any other name for that accelerated one.
enum class WindowDrawing { Accelerated, Software };

struct DisplayDrawingFacts {
  std::string videoDriver;              // SDL's current video driver: "x11", "wayland", ...
  std::string renderDriver;             // SDL_RENDER_DRIVER; empty when not asked for
  std::optional<bool> directRendering;  // on X: whether the server offers direct rendering
};
WindowDrawing chooseWindowDrawing(const DisplayDrawingFacts& facts);
// The facts for a window that SDL has made: cheap (on X, a few questions to the server).
DisplayDrawingFacts displayDrawingFacts(SDL_Window* window);

class Window {
 public:
  // False, with a one-line reason, when no display can be used: SDL's video does not start,
  // or the video driver is a dummy or offscreen one.
  static bool displayAvailable(std::string* reason = nullptr);
  // The window when a display can be used; otherwise none, with the one-line reason that
  // displayAvailable gives. SDL's video is started once for the check and the window.
  // Throws std::runtime_error when there is a display but the window cannot be made.
  static std::unique_ptr<Window> openOnDisplay(const std::string& title, int width, int height,
                                               std::string& reason);

  // Throws std::runtime_error when the window cannot be made.
  explicit Window(const std::string& title, int width = 800, int height = 480);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdlWindow() const { return window_.get(); }
  SDL_Renderer* sdlRenderer() const { return sdlRenderer_.get(); }
  Renderer& renderer() { return *renderer_; }
  // How the renderer made draws (a fallback can differ from what was chosen).
  WindowDrawing drawing() const { return drawing_; }

  // Draws the tree stretched over the whole window and shows it.
  void present(const DisplayObject& root);
  // The window's size in the units of mouse positions.
  void size(int& width, int& height) const;

 private:
  struct VideoStarted {};
  explicit Window(VideoStarted);
  void make(const std::string& title, int width, int height);

  bool videoStarted_ = false;
  WindowDrawing drawing_ = WindowDrawing::Accelerated;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> sdlRenderer_{nullptr, SDL_DestroyRenderer};
  std::unique_ptr<Renderer> renderer_;
};

// Runs the stage in the window until the application asks to exit; returns its exit code.
// Also lets the stage draw itself (installDrawing) when nothing else has. The first frame is
// drawn at once, before any wait, and `firstFrameShown` (when given) is called once it is.
int runWindow(Stage& stage, Window& window, const std::function<void()>& firstFrameShown = {});

}  // namespace rt
