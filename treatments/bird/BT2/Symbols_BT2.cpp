/*
 * Enters the scene, the patient's poses and parts, the props and the panels in the class registry
 * under their class names.
 */
#include "treatments/bird/BT2/Symbols_BT2.hpp"

#include "rt/class_registry.hpp"
#include "treatments/bird/BT2/Step_BT2.hpp"
#include "treatments/bird/BT2/panels/Panels_BT2.hpp"
#include "treatments/bird/BT2/patient/Mc_Budgiechair_7.hpp"
#include "treatments/bird/BT2/props/Props_BT2.hpp"

// BudgiePose_BT2, DustSpot_BT2 and BudgieHead_BT2 are not listed: their constructors need
// arguments.
void registerSymbols_BT2(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Step_BT2, Mc_Budgiechair_7, Budgiechairlaugh_60, Budgiechairscandown_32,
                 Budgiechairscan_42, Budgiechairscandowngoback_41, Budgiechairsho0ck_43,
                 Budgiechaireat_59, ghfgh_12, xfghcgmcopy3_17, sdszcfs_24, Meal_BT2, zdfsd_99,
                 XrayBird_BT2, ShockBar_BT2, Mc_Tray_118, Mc_BudgiezoomBrain_105,
                 Mc_Budgiezoombone_111, Mc_foodpanel_142, Mc_pet_bandage4_121);
}
