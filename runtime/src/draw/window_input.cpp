/*
 * Turns SDL events into calls on the stage: mouse and touch positions are scaled to stage
 * coordinates, keys become the stage's key codes, and focus changes become activate or deactivate.
 * The active flag and the finger being followed are kept from one event to the next, so events
 * must be handled in the order SDL delivers them. Apart from that, the pacer turns elapsed time
 * into the number of ticks due.
 */
#include "rt/event.hpp"
#include "rt/stage.hpp"
#include "rt/window.hpp"

namespace rt {

// Each axis is scaled on its own, so the middle of the window is the middle of the stage whatever
// the window's shape. A window without area returns the point unchanged, which avoids dividing by
// zero.
Point windowToStage(double x, double y, int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {x, y};
  return {x * Stage::WIDTH / windowWidth, y * Stage::HEIGHT / windowHeight};
}

Point touchToStage(double normalizedX, double normalizedY) {
  return {normalizedX * Stage::WIDTH, normalizedY * Stage::HEIGHT};
}

// Returns 0 for a key the game has no code for, and handle() then drops the event.
int keyCodeFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return Key::ESCAPE;
    case SDLK_BACKSPACE: return Key::BACKSPACE;
    case SDLK_AC_BACK: return Key::BACK;
    case SDLK_LEFT: return Key::LEFT;
    case SDLK_RIGHT: return Key::RIGHT;
    case SDLK_UP: return Key::UP;
    case SDLK_DOWN: return Key::DOWN;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::ENTER;
    case SDLK_SPACE: return Key::SPACE;
    case SDLK_TAB: return 9;
    default: break;
  }
  if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);  // letters by their capital
  if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
  return 0;
}

// Time short of a whole step stays in owed_ for the next call: with steps of 40 ms, 100 ms gives 2
// ticks and keeps 20 ms.
int TickPacer::advance(double elapsedMs) {
  if (elapsedMs > 0) owed_ += elapsedMs;
  int due = int(owed_ / STEP_MS);
  if (due > MAX_CATCH_UP) {
    owed_ = 0;  // too far behind: run a few ticks and forget the rest
    return MAX_CATCH_UP;
  }
  owed_ -= due * STEP_MS;
  return due;
}

// One change may be reported by several events, such as focus lost and then minimized; the stage
// hears of it once.
void WindowInput::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) {
    stage_.activate();
  } else {
    stage_.deactivate();
  }
}

void WindowInput::handle(const SDL_Event& e, int windowWidth, int windowHeight) {
  switch (e.type) {
    case SDL_QUIT: stage_.application().exit(); break;
    case SDL_APP_WILLENTERBACKGROUND: setActive(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setActive(true); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
      // A key held down repeats its event; the first one alone counts.
      if (e.key.repeat == 0) {
        if (int code = keyCodeFor(e.key.keysym.sym)) stage_.keyDown(code);
      }
      break;
    // The mouse. Events SDL makes up from touches are left out: the touches come on their own.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        Point p = windowToStage(e.button.x, e.button.y, windowWidth, windowHeight);
        stage_.pointerDown(p.x, p.y);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
        Point p = windowToStage(e.button.x, e.button.y, windowWidth, windowHeight);
        stage_.pointerUp(p.x, p.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) {
        Point p = windowToStage(e.motion.x, e.motion.y, windowWidth, windowHeight);
        stage_.pointerMove(p.x, p.y);
      }
      break;
    // Touches: the first finger down drives the pointer until it lifts; others are ignored.
    case SDL_FINGERDOWN:
      if (!finger_) {
        finger_ = e.tfinger.fingerId;
        Point p = touchToStage(e.tfinger.x, e.tfinger.y);
        stage_.pointerDown(p.x, p.y);
      }
      break;
    case SDL_FINGERMOTION:
      if (finger_ && *finger_ == e.tfinger.fingerId) {
        Point p = touchToStage(e.tfinger.x, e.tfinger.y);
        stage_.pointerMove(p.x, p.y);
      }
      break;
    case SDL_FINGERUP:
      if (finger_ && *finger_ == e.tfinger.fingerId) {
        // The next finger to go down may now take the pointer. One already resting on the screen
        // does not take over, since its motion never matches.
        finger_.reset();
        Point p = touchToStage(e.tfinger.x, e.tfinger.y);
        stage_.pointerUp(p.x, p.y);
      }
      break;
    default: break;
  }
}

}  // namespace rt
