/*
 * Maps class names to factories, so that display objects can be made by name.
 */
#include "rt/class_registry.hpp"

namespace rt {

bool ClassRegistry::add(const std::string& className, Factory factory) {
  // A name already present keeps its first factory, and the result is false.
  return factories_.emplace(className, std::move(factory)).second;
}

std::shared_ptr<DisplayObject> ClassRegistry::create(const std::string& className) const {
  auto it = factories_.find(className);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

std::vector<std::string> ClassRegistry::splitNames(std::string_view names) {
  std::vector<std::string> split;
  while (!names.empty()) {
    const auto comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    while (!name.empty() && (name.front() == ' ' || name.front() == '\n')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\n')) name.remove_suffix(1);
    // Empty names in the middle are kept, but a trailing comma adds none: "A, B,,C" gives "A",
    // "B", "" and "C", while "A," gives just "A".
    split.emplace_back(name);
    if (comma == std::string_view::npos) break;
    names.remove_prefix(comma + 1);
  }
  return split;
}

std::vector<std::string> ClassRegistry::names() const {
  std::vector<std::string> all;
  all.reserve(factories_.size());
  for (const auto& [name, factory] : factories_) all.push_back(name);
  return all;
}

}  // namespace rt
