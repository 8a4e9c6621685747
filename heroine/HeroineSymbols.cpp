/*
 * Passes the figure and pose classes to the registry in a single macro call. The macro is given
 * the classes themselves, which is why the header of each figure and pose group is included here.
 */
#include "heroine/HeroineSymbols.hpp"

#include "heroine/figures/Mc_TYstandinggameplay.hpp"
#include "heroine/figures/SmallFigures.hpp"
#include "heroine/figures/Vezu.hpp"
#include "heroine/poses/DressupPoses.hpp"
#include "heroine/poses/FloorPoses.hpp"
#include "heroine/poses/SharedPoses.hpp"
#include "heroine/poses/StillPoses.hpp"
#include "heroine/poses/ToolPoses.hpp"

// A new figure or pose class that has to be made by name must be added to this list, and its
// header to the includes above.
void registerHeroineSymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Tolly_Dressup, Mc_TYstandinggameplay, Vezu, UpgradeVezu, DragTolly,
                 Mc_TYstanding1p, TY_Hitly_372, TY_Eat_382, TY_Hurry_351, TY_Laugh1_337, TY_No_339,
                 TY_shock_356, TY_Normallookatice_355, TY_pleasehelp_432, TY_Writing_403,
                 TY_drinking_394, TY_drinkingcoffe_399, TY_phonerecive_360, TY_phonerecive2_375,
                 TY_phonerecive2mo_379, TY_momsee_433, TY_movinghead_353, TY_Wrong1_342,
                 TY_talk_442, TY_talkcopy_443, TY_upgrade_446, TY_Injection_407, TY_dollcheq_411,
                 TY_dollhammer_418, TY_Thermometer_423, TY_scissor_427, TY_Normal_335,
                 TY_Laugh1copy_338, TY_Normalallpet_99, TY_wowdrees_437, TY_phonetalk, TY_normal1,
                 TY_tool4, TY_standing);
}
