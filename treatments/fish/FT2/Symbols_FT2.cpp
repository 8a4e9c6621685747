/*
 * Adds the scene and its clip classes to the registry it is handed. The module's entry calls it
 * right after adding FT2, so the document class and these symbols share one registry.
 */
#include "treatments/fish/FT2/Symbols_FT2.hpp"

#include "rt/class_registry.hpp"
#include "treatments/fish/FT2/Step_FT2.hpp"
#include "treatments/fish/FT2/patient/Mc_fishtank2_7.hpp"
#include "treatments/fish/FT2/props/Props_FT2.hpp"
#include "treatments/fish/FT2/zoom/Mc_Fishzoom2_129.hpp"

void registerSymbols_FT2(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Step_FT2, Mc_fishtank2_7, Mc_fishgold2_34, fishfineppjump_65, fishfood_84,
                 SwipeHand, Oxizenhouse_21, shinplaa_13, XrayTwin_FT2, OintmentTwin_FT2,
                 Mc_pet_bandagewtr_159, Mc_pet_wtrtoy_114, Mc_Fishzoom2_129, FishPopup2_130,
                 XrayFish_FT2, watch2_147, Mc_Budgiezoombone2_148);
}
