#include "rt/class_registry.hpp"

namespace rt {

bool ClassRegistry::add(const std::string& className, Factory factory) {
  return factories_.emplace(className, std::move(factory)).second;
}

std::shared_ptr<DisplayObject> ClassRegistry::create(const std::string& className) const {
  auto it = factories_.find(className);
  if (it == factories_.end()) return nullptr;
  return it->second();
}

}  // namespace rt
