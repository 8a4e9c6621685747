/*
 * Adds the treatment's scene, patient, prop and panel classes to the registry it is handed, so
 * that each can be looked up by its class name; module.cpp calls it right after adding the PT2
 * document class.
 */
#include "treatments/parrot/PT2/Symbols_PT2.hpp"

#include "rt/class_registry.hpp"
#include "treatments/parrot/PT2/Step_PT2.hpp"
#include "treatments/parrot/PT2/panels/Panels_PT2.hpp"
#include "treatments/parrot/PT2/patient/Mc_parrot_7.hpp"
#include "treatments/parrot/PT2/props/Props_PT2.hpp"

void registerSymbols_PT2(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Step_PT2, Mc_parrot_7, ParrotWing_PT2, injury_71, injurycopy_21, gklghhcopy2_40,
                 gklghhcopy5_30, Scratch_PT2, parrot_shake_76, parrot_happy_85, ParrotSong_PT2,
                 parrot_cherry_86, Cherrys_154, injectiontochne_129, SwipeArrow_PT2, clipdrop_127,
                 Mc_TurtleZoomcopy2_216, TurtlePopup3_217, bag_1_224, Mc_parrotwing_225,
                 TurtlePopup4_226, Mc_pet_bandage3_201, Mc_pet_foodpanel_214);
}
