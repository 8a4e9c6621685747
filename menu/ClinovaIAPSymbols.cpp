/*
 * Enters the title menu's clips and screens in the class registry in one call, so that they can be
 * found by class name. The list takes in the title and its intro clips, the settings and sound
 * buttons, the side screens with their promo pictures, and the curtain. The macro needs the
 * classes themselves, which is why their headers are included above the function.
 */
#include "menu/ClinovaIAPSymbols.hpp"

#include "menu/Welcome_ClinovaIAP.hpp"
#include "menu/common/babytollytext_prcopy2nw_3.hpp"
#include "menu/common/closeButtons_01_15.hpp"
#include "menu/curtain/CurtainScreen_ClinovaIAP.hpp"
#include "menu/curtain/curtain1_32.hpp"
#include "menu/intro/Flowers_ClinovaIAP.hpp"
#include "menu/intro/TY_hi_74.hpp"
#include "menu/intro/TY_welcome_48.hpp"
#include "menu/intro/UIappear_86.hpp"
#include "menu/intro/ahlin_49.hpp"
#include "menu/intro/bghhhh_36.hpp"
#include "menu/intro/clinovatx_84.hpp"
#include "menu/intro/mc_ambulance_012_38.hpp"
#include "menu/intro/tlyhi_73.hpp"
#include "menu/intro/tlytxt_81.hpp"
#include "menu/moregames/PauseScreen_ClinovaIAP.hpp"
#include "menu/moregames/PromoImages.hpp"
#include "menu/moregames/mc_moreGames_113.hpp"
#include "menu/parents/ParentScreen_ClinovaIAP.hpp"
#include "menu/rateus/RateUs_ClinovaIAP.hpp"
#include "menu/settings/btndisappear_110.hpp"
#include "menu/settings/facebookbuton_102.hpp"
#include "menu/settings/settingsbuton_87.hpp"
#include "menu/sound/SoundSymbol1_ClinovaIAP.hpp"
#include "menu/sound/SoundSymbol_ClinovaIAP.hpp"

// A class added to this list needs its header included too. Entries are spelled exactly as the
// class is, `gameiamge1_23` among them.
void registerClinovaIAPSymbols(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Welcome_ClinovaIAP, bghhhh_36, mc_ambulance_012_38, tlytxt_81, clinovatx_84,
                 tlyhi_73, TY_hi_74, TY_welcome_48, ahlin_49, UIappear_86, settingsbuton_87,
                 btndisappear_110, facebookbuton_102, SoundSymbol_ClinovaIAP,
                 SoundSymbol1_ClinovaIAP, RateUs_ClinovaIAP, ParentScreen_ClinovaIAP,
                 PauseScreen_ClinovaIAP, gameiamge1_23, gameiamge2_28, gameiamge3_29, gameiamge4_30,
                 mc_moreGames_113, babytollytext_prcopy2nw_3, closeButtons_01_15,
                 CurtainScreen_ClinovaIAP, curtain1_32);
}
