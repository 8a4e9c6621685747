#include "heroine/HeroineSymbols.hpp"

#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/SmallFigures.hpp"
#include "heroine/figures/Vezu.hpp"
#include "heroine/poses/DressupPoses.hpp"
#include "heroine/poses/FloorPoses.hpp"
#include "heroine/poses/SharedPoses.hpp"
#include "heroine/poses/StillPoses.hpp"
#include "heroine/poses/ToolPoses.hpp"

#define HEROINE_CLASS(T) r.add<T>(#T)

void registerHeroineSymbols(rt::ClassRegistry& r) {
  HEROINE_CLASS(Tolly_Dressup);
  HEROINE_CLASS(Mc_TYstandinggameplay);
  HEROINE_CLASS(Vezu);
  HEROINE_CLASS(UpgradeVezu);
  HEROINE_CLASS(DragTolly);
  HEROINE_CLASS(Mc_TYstanding1p);
  HEROINE_CLASS(TY_Hitly_372);
  HEROINE_CLASS(TY_Eat_382);
  HEROINE_CLASS(TY_Hurry_351);
  HEROINE_CLASS(TY_Laugh1_337);
  HEROINE_CLASS(TY_No_339);
  HEROINE_CLASS(TY_shock_356);
  HEROINE_CLASS(TY_Normallookatice_355);
  HEROINE_CLASS(TY_pleasehelp_432);
  HEROINE_CLASS(TY_Writing_403);
  HEROINE_CLASS(TY_drinking_394);
  HEROINE_CLASS(TY_drinkingcoffe_399);
  HEROINE_CLASS(TY_phonerecive_360);
  HEROINE_CLASS(TY_phonerecive2_375);
  HEROINE_CLASS(TY_phonerecive2mo_379);
  HEROINE_CLASS(TY_momsee_433);
  HEROINE_CLASS(TY_movinghead_353);
  HEROINE_CLASS(TY_Wrong1_342);
  HEROINE_CLASS(TY_talk_442);
  HEROINE_CLASS(TY_talkcopy_443);
  HEROINE_CLASS(TY_upgrade_446);
  HEROINE_CLASS(TY_Injection_407);
  HEROINE_CLASS(TY_dollcheq_411);
  HEROINE_CLASS(TY_dollhammer_418);
  HEROINE_CLASS(TY_Thermometer_423);
  HEROINE_CLASS(TY_scissor_427);
  HEROINE_CLASS(TY_Normal_335);
  HEROINE_CLASS(TY_Laugh1copy_338);
  HEROINE_CLASS(TY_Normalallpet_99);
  HEROINE_CLASS(TY_wowdrees_437);
}
