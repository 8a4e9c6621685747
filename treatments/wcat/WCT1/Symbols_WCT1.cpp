/*
 * Puts the treatment's clip classes into the registry, so that a clip can be made from its class
 * name.
 */
#include "treatments/wcat/WCT1/Symbols_WCT1.hpp"

#include "rt/class_registry.hpp"
#include "treatments/wcat/WCT1/Step_WCT1.hpp"
#include "treatments/wcat/WCT1/patient/MC_caty_6.hpp"
#include "treatments/wcat/WCT1/patient/Troubles_WCT1.hpp"
#include "treatments/wcat/WCT1/props/Props_WCT1.hpp"

void registerSymbols_WCT1(rt::ClassRegistry& r) {
  // Classes whose constructors need arguments, such as Twin_WCT1, TrayIcon_WCT1 and CatPose_WCT1,
  // are not in the list; code makes them directly.
  CLINIC_SYMBOLS(r, Step_WCT1, MC_caty_6, catyhappy_55, catymeow_61, catypanja_56,
                 catyscissordrop_62, smoke01pp_95, dirt_20, brunbbbl_28, burnspot_18, BigSpot_WCT1,
                 cat_stomch_bandage_30, HealCreamIcon_WCT1, injectiontochnepus_105, SwipeArrow_WCT1,
                 SmokeCloud_WCT1, FanArrow_WCT1, foam_99, Mc_Tray_96, Mc_pet_bandage4_158,
                 UltrasoundScreen_WCT1, RateMachine_WCT1, Mc_catyZoom_148);
}
