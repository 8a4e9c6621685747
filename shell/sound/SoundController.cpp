/*
 * Passes an empty music table and two effect rows with default gain to the base.
 */
#include "shell/sound/SoundController.hpp"

namespace {
constexpr SoundRow kSounds[] = {
    {SoundController::SOUND_QUILLON, "QuillonSound"},
    {SoundController::SOUND_CLICK, "ClickSound"},
};
}  // namespace

SoundController::SoundController() : SoundControllerBase({}, kSounds) {}
