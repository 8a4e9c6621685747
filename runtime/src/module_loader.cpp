#include "rt/module_loader.hpp"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>

#include "rt/module_file.hpp"

namespace rt {
namespace {

// A module name becomes a file name, so it may only be a plain identifier: no separators,
// no dots, nothing that could reach another folder.
bool isModuleName(const std::string& name) {
  if (name.empty() || name.size() > 128) return false;
  for (const unsigned char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
      return false;
  return true;
}

bool isInside(const std::filesystem::path& folder, const std::filesystem::path& file) {
  auto f = folder.begin();
  auto p = file.begin();
  for (; f != folder.end(); ++f, ++p) {
    if (f->empty()) continue;  // a trailing separator of the folder
    if (p == file.end() || *f != *p) return false;
  }
  return p != file.end();
}

struct Outcome {
  LoadOutcome outcome;
  std::string detail;
};

using RegisterFunction = void (*)(ClassRegistry&);

}  // namespace

ModuleLoader::ModuleLoader(std::filesystem::path folder, ClassRegistry& registry,
                           std::function<void(std::function<void()>)> post)
    : folder_(std::move(folder)), registry_(registry), post_(std::move(post)) {}

// The handles stay open on purpose: the registry, the objects on the stage and their vtables
// all point into the libraries, and static destructors of a closed module would run while
// objects it made may still be alive. The system unmaps them at exit.
ModuleLoader::~ModuleLoader() { *alive_ = false; }

std::string ModuleLoader::refusalReason(const std::filesystem::path& folder,
                                        const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return {};  // a missing file is a failed read, not a refusal
  if (!S_ISREG(st.st_mode)) return file.string() + " is not a regular file";
  std::error_code ec;
  const auto canonicalFolder = std::filesystem::canonical(folder, ec);
  if (ec) return {};
  const auto canonicalFile = std::filesystem::canonical(file, ec);
  if (ec) return {};
  if (!isInside(canonicalFolder, canonicalFile))
    return file.string() + " leads to " + canonicalFile.string() + ", outside the module folder";
  if (st.st_mode & (S_IWGRP | S_IWOTH)) return file.string() + " may be written by other users";
  // Files of the system's administrator are as trusted as the process's own (an installed game).
  if (st.st_uid != ::geteuid() && st.st_uid != 0) return file.string() + " belongs to another user";
  return {};
}

namespace {

Outcome readModule(const std::filesystem::path& folder, const std::string& name,
                   ClassRegistry& registry, std::map<std::string, void*>& handles) {
  if (!isModuleName(name)) return {LoadOutcome::Refused, "\"" + name + "\" is not a module name"};
  const std::filesystem::path file = folder / (name + ".so");
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0)
    return {LoadOutcome::ReadFailed, file.string() + ": " + std::strerror(errno)};
  if (std::string why = ModuleLoader::refusalReason(folder, file); !why.empty())
    return {LoadOutcome::Refused, why};
  std::error_code ec;
  const auto canonicalFile = std::filesystem::canonical(file, ec);
  if (ec) return {LoadOutcome::ReadFailed, file.string() + ": " + ec.message()};
  if (::access(canonicalFile.c_str(), R_OK) != 0)
    return {LoadOutcome::ReadFailed, file.string() + ": " + std::strerror(errno)};

  // Nothing of the file runs before it is known to be a whole module of this build.
  const ModuleFileCheck check =
      checkModuleFile(canonicalFile, "clinic_module_register", "clinic_module_stamp");
  if (!check.problem.empty()) return {LoadOutcome::ReadFailed, check.problem};
  if (check.stamp != buildStamp())
    return {LoadOutcome::Refused, file.string() + " was built against another build of the game (" +
                                      check.stamp + ", this game " + std::string(buildStamp()) +
                                      "): build it again"};

  ::dlerror();
  void* handle = ::dlopen(canonicalFile.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    return {LoadOutcome::ReadFailed, why ? why : file.string() + ": cannot be loaded"};
  }
  // From here on the library stays loaded, even when it turns out not to be a module: its
  // static constructors have run and may have left pointers into it.
  auto registerClasses =
      reinterpret_cast<RegisterFunction>(::dlsym(handle, "clinic_module_register"));
  if (!registerClasses)
    return {LoadOutcome::ReadFailed,
            file.string() + " is not a module (no clinic_module_register)"};
  try {
    registerClasses(registry);
  } catch (const std::exception& e) {
    return {LoadOutcome::ReadFailed,
            file.string() + ": registering its classes failed: " + e.what()};
  } catch (...) {
    return {LoadOutcome::ReadFailed, file.string() + ": registering its classes failed"};
  }
  handles[name] = handle;
  return {LoadOutcome::Complete, {}};
}

}  // namespace

void ModuleLoader::load(const std::string& name, Done done) {
  if (isLoaded(name)) {
    if (done) done(LoadOutcome::Complete, {});
    return;
  }
  // The file is read when the posted call runs, so that it arrives as an event of the next
  // tick. A name asked for twice before then is read once; the second call finds it loaded.
  auto read = [this, alive = std::weak_ptr<bool>(alive_), name, done = std::move(done)] {
    const auto token = alive.lock();
    if (!token || !*token) return;  // the loader is gone; nobody is waiting any more
    Outcome result = isLoaded(name) ? Outcome{LoadOutcome::Complete, {}}
                                    : readModule(folder_, name, registry_, handles_);
    if (done) done(result.outcome, result.detail);
  };
  if (post_)
    post_(std::move(read));
  else
    read();
}

bool ModuleLoader::isLoaded(const std::string& name) const { return handles_.count(name) != 0; }

}  // namespace rt
