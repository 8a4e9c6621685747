#pragma once
// Screens laid over a module (or a screen over a screen): made the first time they are
// asked for, shown on top of their holder's children, and taken down again.
//
//   void ClinovaIAP::createRateUs() {
//     showOnTop(*this, rateus, "rateus").init();
//   }
//   void ClinovaIAP::removeRateUs() { takeDown(rateus); }

#include <memory>
#include <string_view>

#include "rt/clip.hpp"
#include "rt/container.hpp"

// Puts `screen` above every other child of `holder`, adding it there when it is elsewhere or
// nowhere.
inline void showOnTop(rt::Container& holder, const std::shared_ptr<rt::DisplayObject>& screen) {
  if (!screen) return;
  if (screen->parent() != &holder) holder.addChild(screen);
  holder.setChildIndex(screen.get(), holder.numChildren() - 1);
}

// Makes the screen, named, when `screen` holds none, then shows it on top. Returns it.
template <class Screen>
Screen& showOnTop(rt::Container& holder, std::shared_ptr<Screen>& screen, std::string_view name) {
  if (!screen) {
    screen = rt::make<Screen>();
    screen->name = std::string(name);
  }
  showOnTop(holder, std::static_pointer_cast<rt::DisplayObject>(screen));
  return *screen;
}

// Takes the screen off its holder and lets go of it; nothing when there is none. Code of the
// screen still running further up the stack stays valid until the end of the tick.
template <class Screen>
void takeDown(std::shared_ptr<Screen>& screen) {
  if (!screen) return;
  if (rt::Container* holder = screen->parent()) holder->removeChild(screen.get());
  screen.reset();
}
