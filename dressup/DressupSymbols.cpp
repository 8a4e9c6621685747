/*
 * Registers the dress-up screen's class and the classes of its clips with the registry it is
 * given, in a single macro call.
 */
#include "dressup/DressupSymbols.hpp"

#include "dressup/Dressup_GamePlay.hpp"
#include "dressup/hints/DressupHints.hpp"
#include "dressup/icons/ItemIcon.hpp"
#include "dressup/icons/mark_579.hpp"
#include "dressup/panels/ItemPanels.hpp"
#include "dressup/panels/Mc_panelappearLicon_636.hpp"
#include "dressup/panels/PanelContents.hpp"

void registerDressupSymbols(rt::ClassRegistry& r) {
  // A class missing from this list is not registered by this function, so a new one needs its
  // header included above as well as its name here.
  CLINIC_SYMBOLS(r, Dressup_GamePlay, Mc_panelappearLicon_636, Mc_panelappearL_623,
                 Mc_panelappearR_554, UIpanaldressupL_624, UIpanaldressupR_555, hangledresss_564,
                 hangledresss2_587, Mc_hat_610, mc_swimgoglecopy_608, tly_maskcopy_609,
                 Mc_tool1_Dressup, handdd_631, Mc_tool3_Dressup, Mc_tool4_Dressup, Mc_tool5_Dressup,
                 Mc_tool6_Dressup, Mc_tool7_Dressup, doll_620, Mc_tool9_Dressup, siser_622,
                 mark_579, Mc_tutorial_Dressup, Mc_hand_Dressup, Mc_star_Dressup,
                 Mc_bighand_Dressup);
}
