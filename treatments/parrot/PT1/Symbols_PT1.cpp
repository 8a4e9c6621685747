/*
 * Registers the scene and its clip classes under their class names, so that symbols can be found
 * by name; the module's entry calls it after adding PT1. Clips built directly with constructor
 * arguments, such as BlueDropper_PT1 and FallingDrop_PT1, are not in the list.
 */
#include "treatments/parrot/PT1/Symbols_PT1.hpp"

#include "rt/class_registry.hpp"
#include "treatments/parrot/PT1/Step_PT1.hpp"
#include "treatments/parrot/PT1/panels/Panels_PT1.hpp"
#include "treatments/parrot/PT1/patient/Mc_parrotbed_6.hpp"
#include "treatments/parrot/PT1/props/Props_PT1.hpp"

void registerSymbols_PT1(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Step_PT1, Mc_parrotbed_6, ParrotHead_PT1, injurytannu_23,
                 parpt_head_bandage__26, ddasdsd_18, Parrotshcok_39, Parrothappy_52, Parrotsong_53,
                 healingdropcopy_74, hartratemonitor_124, heartbeat_line_125, ShockBar_PT1,
                 Mc_Tray_144, Mc_pet_bandage4_147, injectiontochneblood_133, SwipeArrow_PT1,
                 eyedropper_PT1, SwipeHand, Mc_Medicinecopy_184, bloodmix_200, fghgh_203,
                 hemoglobin_1_212, waterjarcopy_189, Mc_blood_171, BloodLinePanel_PT1,
                 bag_1blood_182);
}
