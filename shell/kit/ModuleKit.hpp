#pragma once
// Everything module code needs, in one include, and nothing of the platform underneath (no
// SDL): the display tree and timelines, events, looks, tweens and timers, the stage's services
// and store, the class registry, the module contract and the shell's run state, the sound
// layer, the placeholder art and the kit (sounds, screens on top, tap tables).
//
//   #include "shell/kit/ModuleKit.hpp"

#include "rt/bitmap.hpp"
#include "rt/class_registry.hpp"
#include "rt/clip.hpp"
#include "rt/container.hpp"
#include "rt/display_object.hpp"
#include "rt/event.hpp"
#include "rt/geometry.hpp"
#include "rt/look.hpp"
#include "rt/module_loader.hpp"
#include "rt/services.hpp"
#include "rt/simple_button.hpp"
#include "rt/stage.hpp"
#include "rt/store.hpp"
#include "rt/text_field.hpp"
#include "rt/timer.hpp"
#include "rt/tween.hpp"
#include "shell/LoadedModule.hpp"
#include "shell/ModuleKeys.hpp"
#include "shell/SWCClass.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/CueTable.hpp"
#include "shell/kit/ModuleSounds.hpp"
#include "shell/kit/Screens.hpp"
#include "shell/kit/SoundSwitch.hpp"
#include "shell/kit/TapTable.hpp"
#include "shell/sound/CustomSound.hpp"
#include "shell/sound/SoundControllerBase.hpp"
