/*
 * Fills the class registry it is given with the floor's own class and then, through one function
 * per group, with the classes of its clips: pets, dialogs, HUD, settings, props, weather, hints,
 * hearts and scenery among them.
 */
#include "hub/floor/FloorSymbols.hpp"

#include "hub/floor/Step_GamePlay.hpp"
#include "hub/floor/clips/dialogs/FloorDialogs.hpp"
#include "hub/floor/clips/hearts/HeartReward.hpp"
#include "hub/floor/clips/hints/Hints.hpp"
#include "hub/floor/clips/hud/HudClips.hpp"
#include "hub/floor/clips/moregames/MoreGames.hpp"
#include "hub/floor/clips/props/FloorProps.hpp"
#include "hub/floor/clips/scenery/Scenery.hpp"
#include "hub/floor/clips/settings/SettingsMenu.hpp"
#include "hub/floor/clips/weather/Weather.hpp"
#include "hub/floor/pets/Patients.hpp"

void registerFloorSymbols(rt::ClassRegistry& registry) {
  // Only the floor's class is named directly; a class added to a group needs no change here.
  CLINIC_SYMBOLS(registry, Step_GamePlay);
  registerPetSymbols(registry);
  registerDialogSymbols(registry);
  registerHudSymbols(registry);
  registerSettingsSymbols(registry);
  registerMoreGamesSymbols(registry);
  registerPropSymbols(registry);
  registerWeatherSymbols(registry);
  registerHintSymbols(registry);
  registerHeartSymbols(registry);
  registerScenerySymbols(registry);
}
