/*
 * Hands the scene and its clip classes to the registry in one call, which the module makes after
 * adding its document class.
 */
#include "treatments/bird/BT1/Symbols_BT1.hpp"

#include "rt/class_registry.hpp"
#include "treatments/bird/BT1/Step_BT1.hpp"
#include "treatments/bird/BT1/patient/Mc_Budgie_6.hpp"
#include "treatments/bird/BT1/props/Props_BT1.hpp"
#include "treatments/bird/BT1/zoom/Mc_Budgiezoom_90.hpp"

void registerSymbols_BT1(rt::ClassRegistry& r) {
  // BudgiePose_BT1 and LooksIcon_BT1 are absent from the list: their constructors need arguments.
  CLINIC_SYMBOLS(r, Step_BT1, Mc_Budgie_6, BudgieBody_BT1, pains_15, StomachBubble_BT1,
                 Budgiehappy_33, Budgievomit_53, SyrupPose_BT1, Bluechemicalblooocopy_35,
                 thermometer2_42, TempReading_BT1, azdasd_48, azdasdnormal_50, Healingdropcopy_127,
                 Mc_tissue_box_78, injectiontochnecopy2_116, SwipeArrow_BT1, MassageArrow_BT1,
                 DropButton_BT1, droo_133, SwipeHand_BT1, Mc_Budgiezoom_90, BudgieZoomInside_BT1,
                 GermMark_BT1, jkvhjkhk_105, fgxdfgdg_97, dzfdfggfg_100, gcfhfh_92, hjvgjgj_102);
}
