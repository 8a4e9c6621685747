#pragma once
// Creates symbols and document classes by class name. The first registration of a name serves.

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {

class DisplayObject;

class ClassRegistry {
 public:
  using Factory = std::function<std::shared_ptr<DisplayObject>()>;
  // False (and nothing changes) when the name is taken already.
  bool add(const std::string& className, Factory factory);
  template <class T>
  bool add(const std::string& className);
  bool has(const std::string& className) const { return factories_.count(className) != 0; }
  // Empty when no class of that name is registered.
  std::shared_ptr<DisplayObject> create(const std::string& className) const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace rt

#include "rt/clip.hpp"

template <class T>
bool rt::ClassRegistry::add(const std::string& className) {
  return add(className, [] { return std::shared_ptr<DisplayObject>(rt::make<T>()); });
}
