#include <SDL.h>

#include <iostream>

#include "rt/store.hpp"

namespace rt {

std::filesystem::path defaultSaveFolder() {
  // An empty organisation keeps the path short: ~/.local/share/tolly-clinic/
  char* pref = SDL_GetPrefPath("", "tolly-clinic");
  if (!pref) {
    std::cerr << "store: no per-user save folder (" << SDL_GetError() << "); saving in ./save\n";
    return "save";
  }
  std::filesystem::path folder(pref);
  SDL_free(pref);
  return folder;
}

}  // namespace rt
