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

void registerClinovaIAPSymbols(rt::ClassRegistry& r) {
  r.add<Welcome_ClinovaIAP>("Welcome_ClinovaIAP");
  r.add<bghhhh_36>("bghhhh_36");
  r.add<mc_ambulance_012_38>("mc_ambulance_012_38");
  r.add<tlytxt_81>("tlytxt_81");
  r.add<clinovatx_84>("clinovatx_84");
  r.add<tlyhi_73>("tlyhi_73");
  r.add<TY_hi_74>("TY_hi_74");
  r.add<TY_welcome_48>("TY_welcome_48");
  r.add<ahlin_49>("ahlin_49");
  r.add<UIappear_86>("UIappear_86");
  r.add<settingsbuton_87>("settingsbuton_87");
  r.add<btndisappear_110>("btndisappear_110");
  r.add<facebookbuton_102>("facebookbuton_102");
  r.add<SoundSymbol_ClinovaIAP>("SoundSymbol_ClinovaIAP");
  r.add<SoundSymbol1_ClinovaIAP>("SoundSymbol1_ClinovaIAP");
  r.add<RateUs_ClinovaIAP>("RateUs_ClinovaIAP");
  r.add<ParentScreen_ClinovaIAP>("ParentScreen_ClinovaIAP");
  r.add<PauseScreen_ClinovaIAP>("PauseScreen_ClinovaIAP");
  r.add<gameiamge1_23>("gameiamge1_23");
  r.add<gameiamge2_28>("gameiamge2_28");
  r.add<gameiamge3_29>("gameiamge3_29");
  r.add<gameiamge4_30>("gameiamge4_30");
  r.add<mc_moreGames_113>("mc_moreGames_113");
  r.add<babytollytext_prcopy2nw_3>("babytollytext_prcopy2nw_3");
  r.add<closeButtons_01_15>("closeButtons_01_15");
  r.add<CurtainScreen_ClinovaIAP>("CurtainScreen_ClinovaIAP");
  r.add<curtain1_32>("curtain1_32");
}
