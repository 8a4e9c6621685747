#pragma once
// Values kept by name in the order they first came (a treatment's flags, how far each rubbed
// target got): few enough that a list reads better than a map.

#include <string>
#include <utility>
#include <vector>

template <class T>
using NamedValues = std::vector<std::pair<std::string, T>>;

// The value under `name` becomes `value`; a new name goes at the end.
template <class T>
void setNamed(NamedValues<T>& list, const std::string& name, T value) {
  for (auto& [n, v] : list)
    if (n == name) {
      v = std::move(value);
      return;
    }
  list.emplace_back(name, std::move(value));
}
