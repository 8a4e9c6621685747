#include <SDL.h>

#include <iostream>

#include "rt/url_opener.hpp"

namespace rt {
namespace {
// What was refused, with anything that could upset a terminal shown as '?'.
std::string printable(const std::string& text) {
  std::string out = text.substr(0, 200);
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  return out;
}
}  // namespace

OpenStatus SdlUrlOpener::open(const std::string& url, bool /*newWindow*/) {
  if (!isWebAddress(url)) {
    std::cerr << "urls: refused to open \"" << printable(url)
              << "\": only http and https addresses are opened\n";
    return OpenStatus::Refused;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    std::cerr << "urls: cannot open " << url << ": " << SDL_GetError() << "\n";
    return OpenStatus::Failed;
  }
  return OpenStatus::Opened;
}

}  // namespace rt
