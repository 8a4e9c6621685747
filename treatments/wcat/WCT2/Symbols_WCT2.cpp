#include "treatments/wcat/WCT2/Symbols_WCT2.hpp"

#include "rt/class_registry.hpp"
#include "treatments/wcat/WCT2/Step_WCT2.hpp"
#include "treatments/wcat/WCT2/patient/MC_catypaw_6.hpp"
#include "treatments/wcat/WCT2/patient/Troubles_WCT2.hpp"
#include "treatments/wcat/WCT2/props/Props_WCT2.hpp"

void registerSymbols_WCT2(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Step_WCT2, MC_catypaw_6, catyhappypaw_43, catymeow_40, catyno_45, catyopaw_39,
                 catyspringpaw_41, catysadscissorcutcopy_47, catyeatpaw_44, needle_14, spiringg_16,
                 icespot_22, burnspotcopy2_12, cutstitch_33, cat_hand_banage_34, catnail_37,
                 pains_9, zdfsd_81, FoodTwin_WCT2, injectiontochnecopy2_63, SwipeArrow_WCT2,
                 springdrop_59, Mc_Tray_56, stitchecopy_113, Mc_catyzoom_111, Mc_pet_bandage4_126,
                 Mc_pet_foodpanel_147);
}
