#include <SDL.h>

#include <iostream>

#include "rt/store.hpp"

namespace rt {

std::filesystem::path defaultSaveFolder(const std::string& gameFolder) {
  // An empty organisation keeps the path short: ~/.local/share/<gameFolder>/
  char* pref = SDL_GetPrefPath("", gameFolder.c_str());
  if (!pref) {
    std::cerr << "store: no per-user save folder (" << SDL_GetError() << "); saving in ./save\n";
    return "save";
  }
  std::filesystem::path folder(pref);
  SDL_free(pref);
  return folder;
}

}  // namespace rt
