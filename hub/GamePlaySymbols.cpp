#include "hub/GamePlaySymbols.hpp"

#include "hub/sound/SoundSymbol_GamePlay.hpp"
#include "hub/transitions/CurtainScreen_GamePlay.hpp"
#include "hub/transitions/LiftPose.hpp"
#include "hub/transitions/LiftScreen_GamePlay.hpp"
#include "hub/transitions/NewDay_GamePlay.hpp"
#include "hub/transitions/curtain1_547.hpp"
#include "hub/transitions/dzfxfdfdN_468.hpp"
#include "hub/transitions/lift_00_anime_979.hpp"
#include "hub/transitions/mc_moreGames_481.hpp"
#include "hub/upgrade/UpgradeScreen_GamePlay.hpp"

void registerGamePlaySymbols(rt::ClassRegistry& r) {
  r.add<curtain1_547>("curtain1_547");
  r.add<CurtainScreen_GamePlay>("CurtainScreen_GamePlay");
  r.add<LiftScreen_GamePlay>("LiftScreen_GamePlay");
  r.add<lift_00_anime_979>("lift_00_anime_979");
  r.add<lift>("lift");
  r.add<LiftPose>("LiftPose");
  r.add<LiftPet>("LiftPet");
  r.add<NewDay_GamePlay>("NewDay_GamePlay");
  r.add<dzfxfdfdN_468>("dzfxfdfdN_468");
  r.add<mc_moreGames_481>("mc_moreGames_481");
  r.add<UpgradeScreen_GamePlay>("UpgradeScreen_GamePlay");
  r.add<SoundSymbol_GamePlay>("SoundSymbol_GamePlay");
  r.add<SoundSymbol1_GamePlay>("SoundSymbol1_GamePlay");
}
