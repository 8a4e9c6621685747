// Which renderer the window takes: see "How the window draws" in rt/window.hpp.

#include "rt/window.hpp"
// After the runtime's headers: with X, SDL_syswm.h brings Xlib's global names (Window, None, ...).
#include <SDL2/SDL_syswm.h>

#include <string_view>

namespace rt {

namespace {

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() && SDL_strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Whether the X server behind `window` draws directly: its extensions for direct rendering
// (DRI3, DRI2) or the one a vendor's driver offers instead (NV-GLX). Xvfb, Xvnc and a
// display forwarded over ssh offer none. Unknown where the window is not on X.
std::optional<bool> xDirectRendering([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(CLINIC_HAVE_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      !info.info.x11.display)
    return std::nullopt;
  for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
    int opcode = 0, event = 0, error = 0;
    if (XQueryExtension(info.info.x11.display, extension, &opcode, &event, &error)) return true;
  }
  return false;
#else
  return std::nullopt;
#endif
}

}  // namespace

WindowDrawing chooseWindowDrawing(const DisplayDrawingFacts& facts) {
  if (!facts.renderDriver.empty())
    return sameLetters(facts.renderDriver, "software") ? WindowDrawing::Software
                                                       : WindowDrawing::Accelerated;
  if (facts.videoDriver == "x11" && facts.directRendering == false) return WindowDrawing::Software;
  return WindowDrawing::Accelerated;
}

DisplayDrawingFacts displayDrawingFacts(SDL_Window* window) {
  DisplayDrawingFacts facts;
  if (const char* driver = SDL_GetCurrentVideoDriver()) facts.videoDriver = driver;
  if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) facts.renderDriver = asked;
  if (facts.videoDriver == "x11") facts.directRendering = xDirectRendering(window);
  return facts;
}

}  // namespace rt
