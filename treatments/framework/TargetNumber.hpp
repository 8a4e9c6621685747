#pragma once
// Numbered targets and clips ("spot3", "turtle.inturtle.shell.d10"): the number written into a
// name, and the number read back off one, by which a treatment keeps the target's flags.

#include <cctype>
#include <cstddef>
#include <string>

// The number as it ends a name: "spot" + n(3) is "spot3".
inline std::string n(int i) { return std::to_string(i); }

// The number that ends a name or path ("turtle.inturtle.shell.d10" is 10; a name that ends in no
// digit is 0).
inline std::size_t numberOf(const std::string& path) {
  std::size_t i = path.size();
  while (i > 0 && std::isdigit(static_cast<unsigned char>(path[i - 1]))) --i;
  return i < path.size() ? std::size_t(std::stoul(path.substr(i))) : 0;
}
