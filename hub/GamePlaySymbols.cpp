/*
 * Enters the hub's transition screens and their clips, the upgrade screen and two sound symbols in
 * the given registry under their class names, then passes the same registry to
 * registerUpgradeSymbols, so one call covers both groups.
 */
#include "hub/GamePlaySymbols.hpp"

#include "hub/floor/clips/moregames/MoreGames.hpp"
#include "hub/sound/SoundSymbol_GamePlay.hpp"
#include "hub/transitions/CurtainScreen_GamePlay.hpp"
#include "hub/transitions/LiftScreen_GamePlay.hpp"
#include "hub/transitions/NewDay_GamePlay.hpp"
#include "hub/transitions/curtain1_547.hpp"
#include "hub/transitions/dzfxfdfdN_468.hpp"
#include "hub/transitions/lift_00_anime_979.hpp"
#include "hub/upgrade/UpgradeClips.hpp"
#include "hub/upgrade/UpgradeScreen_GamePlay.hpp"

void registerGamePlaySymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, curtain1_547, CurtainScreen_GamePlay, LiftScreen_GamePlay, lift_00_anime_979,
                 lift, NewDay_GamePlay, dzfxfdfdN_468, UpgradeScreen_GamePlay, SoundSymbol_GamePlay,
                 SoundSymbol1_GamePlay);
  registerUpgradeSymbols(r);
}
