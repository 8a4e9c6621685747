#pragma once
// Creates symbols and document classes by class name. The first registration of a name serves.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class DisplayObject;

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;
  // False (and nothing changes) when the name is taken already.
  bool add(const std::string& className, Factory factory);
  template <class T>
  bool add(const std::string& className);
  // Each class under its own name, the names given as written in the source: "A, B, C".
  // Use CLINIC_SYMBOLS(registry, A, B, C), which writes each name once.
  template <class... T>
  void addAll(std::string_view names);
  bool has(const std::string& className) const { return factories_.count(className) != 0; }
  // Empty when no class of that name is registered.
  std::shared_ptr<DisplayObject> create(const std::string& className) const;
  // Every registered name, sorted.
  std::vector<std::string> names() const;

 private:
  static std::vector<std::string> splitNames(std::string_view names);
  std::map<std::string, Factory> factories_;
};

}  // namespace rt

#include "rt/clip.hpp"

template <class T>
bool rt::ClassRegistry::add(const std::string& className) {
  return add(className, [] { return std::shared_ptr<DisplayObject>(rt::make<T>()); });
}

template <class... T>
void rt::ClassRegistry::addAll(std::string_view names) {
  const std::vector<std::string> split = splitNames(names);
  if (split.size() != sizeof...(T))
    throw std::logic_error("the class names do not match the classes: " + std::string(names));
  std::size_t i = 0;
  (add<T>(split[i++]), ...);
}

// Registers classes by their own names: CLINIC_SYMBOLS(registry, Welcome_ClinovaIAP, bghhhh_36).
#define CLINIC_SYMBOLS(registry, ...) (registry).addAll<__VA_ARGS__>(#__VA_ARGS__)
