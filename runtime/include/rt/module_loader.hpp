#pragma once
// Reads module libraries from the module folder into the application's class space.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "rt/class_registry.hpp"

namespace rt {

enum class LoadOutcome {
  Complete,    // read, its classes registered
  ReadFailed,  // missing or unreadable file, or a library that will not load
  Refused,  // not a regular file, outside the module folder through a link, or writable by others
};

class ModuleLoader {
 public:
  using Done = std::function<void(LoadOutcome, const std::string& detail)>;
  // `post` queues a callback for the next tick's event phase.
  ModuleLoader(std::filesystem::path folder, ClassRegistry& registry,
               std::function<void(std::function<void()>)> post);
  ~ModuleLoader();
  ModuleLoader(const ModuleLoader&) = delete;
  ModuleLoader& operator=(const ModuleLoader&) = delete;

  // First request of a name: the file is read and `done` runs on the next tick.
  // Later requests of a name already read: `done` runs at once, inside this call.
  void load(const std::string& name, Done done);
  bool isLoaded(const std::string& name) const;
  const std::filesystem::path& folder() const { return folder_; }

  // Checks without reading: why a file would be refused, or empty when it would not be.
  static std::string refusalReason(const std::filesystem::path& folder,
                                   const std::filesystem::path& file);

 private:
  std::filesystem::path folder_;
  ClassRegistry& registry_;
  std::function<void(std::function<void()>)> post_;
  std::map<std::string, void*> handles_;  // never closed during the run
  // Reads still waiting in the post queue check this, so a loader destroyed first is not used.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt

// A module library names its classes in this block; the loader calls it once. The block also
// stamps the library with the build it is compiled against (CLINIC_BUILD_STAMP, given by the
// build to module.cpp alone); the loader refuses a library whose stamp is not its own.
//   CLINIC_MODULE(registry) { CLINIC_SYMBOLS(registry, ClinovaIAP); }
#ifndef CLINIC_BUILD_STAMP
#define CLINIC_BUILD_STAMP "unstamped"
#endif
#define CLINIC_MODULE(registry)                                                        \
  extern "C" __attribute__((visibility("default"))) const char clinic_module_stamp[] = \
      CLINIC_BUILD_STAMP;                                                              \
  extern "C" __attribute__((visibility("default"))) void clinic_module_register(       \
      rt::ClassRegistry& registry)
