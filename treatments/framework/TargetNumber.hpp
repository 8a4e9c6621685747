#pragma once
// The number that ends a target's name or path, by which a treatment keeps the target's flags
// ("turtle.inturtle.shell.d10" is 10; a name that ends in no digit is 0).

#include <cctype>
#include <cstddef>
#include <string>

inline std::size_t numberOf(const std::string& path) {
  std::size_t i = path.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(path[i - 1]))) --i;
  return i < path.size() ? std::size_t(std::stoul(path.substr(i))) : 0;
}
