/*
 * Enters the clip classes of the cold treatment, from the patient and its poses to the props, the
 * soup game and the ear close-up, in a class registry with one call. The library's entry function
 * makes that call after adding the document class.
 */
#include "treatments/ycat/YCT2/Symbols_YCT2.hpp"

#include "rt/class_registry.hpp"
#include "treatments/ycat/YCT2/Step_YCT2.hpp"
#include "treatments/ycat/YCT2/patient/CatPoses_YCT2.hpp"
#include "treatments/ycat/YCT2/patient/Mc_Yellocat2_6.hpp"
#include "treatments/ycat/YCT2/props/Props_YCT2.hpp"
#include "treatments/ycat/YCT2/soup/SoupGame_YCT2.hpp"
#include "treatments/ycat/YCT2/zoom/ZoomPanel_YCT2.hpp"

void registerSymbols_YCT2(rt::ClassRegistry& r) {
  // Each entry is a class declared by the headers above, so a new one needs its header included
  // here.
  CLINIC_SYMBOLS(r, Step_YCT2, Mc_Yellocat2_6, Yellowcat_shinkcopy_41, Yellowcat_shink_40,
                 Yellowcat_surdi_26, Yellowcat_relax_38, Yellowcat_Happy2_34, Yellowcat_tblet_42,
                 blankettopen_62, Mc_thermometer_44, thermometercopy_46, cat_cold_50, sprypump_257,
                 SwipeHand, healingdrop_93, droo_262, soupbowlani_153, pills_95, Mc_YcatearZoom_105,
                 Germsghghgcopy_118, gklghhcopy_119, Mc_Eardust11ggkg_113, Mc_pet_spary_285,
                 Mc_Soupcooking_124, UIpad_rabbitSoupcooking_125, Mc_wterbowl_215, hand_blend_138,
                 wterbcarrotdrop_218, selttt_248, wterbcarromix_251, soupbowldropsoup_140);
}
