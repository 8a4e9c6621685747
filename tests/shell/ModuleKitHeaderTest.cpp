// Module code includes one header, and that header brings no SDL with it: a module is written
// against the game's own classes only.
#include "shell/kit/ModuleKit.hpp"

#if defined(SDL_h_) || defined(SDL_stdinc_h_) || defined(SDL_video_h_)
#error "shell/kit/ModuleKit.hpp pulls SDL into module code"
#endif

#include <gtest/gtest.h>

namespace shell_testing {
namespace {

class Kit_Clip : public rt::Clip {};

TEST(ModuleKitHeader, IsEnoughToWriteAndRegisterAClip) {
  rt::ClassRegistry registry;
  CLINIC_SYMBOLS(registry, Kit_Clip);
  EXPECT_TRUE(registry.has("Kit_Clip"));
}

}  // namespace
}  // namespace shell_testing
