#include "quiet_alsa.hpp"

#include <dlfcn.h>

namespace rt {

namespace {
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

QuietAlsaErrors::QuietAlsaErrors() {
  // Only a library that is already loaded: this must never pull ALSA in by itself.
  library_ = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (!library_) return;
  setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
  if (setHandler_) setHandler_(&ignoreAlsaError);
}

QuietAlsaErrors::~QuietAlsaErrors() {
  if (setHandler_) setHandler_(nullptr);  // back to ALSA's own reporting
  if (library_) dlclose(library_);
}

}  // namespace rt
