/*
 * Hands the treatment's clip classes to a registry under their class names.
 */
#include "treatments/rabbit/RT1/Symbols_RT1.hpp"

#include "rt/class_registry.hpp"
#include "treatments/rabbit/RT1/Step_RT1.hpp"
#include "treatments/rabbit/RT1/panels/Panels_RT1.hpp"
#include "treatments/rabbit/RT1/patient/Rabbit_RT1.hpp"
#include "treatments/rabbit/RT1/props/Props_RT1.hpp"
#include "treatments/rabbit/RT1/zoom/ZoomPanel_RT1.hpp"

void registerSymbols_RT1(rt::ClassRegistry& r) {
  // The patient and prop classes listed here have constructors without arguments; those that need
  // some, such as DustSpot_RT1 or Twin_RT1, are not in the list.
  CLINIC_SYMBOLS(r, Step_RT1, Rabbitfrontbodybed_14, Rabbitlaugh_64, Rabbitlegup_62,
                 Rabbitlegup2_63, pains_19, Mc_kata_41, Wound_RT1, powderdrop_72, Mc_Tray_65,
                 needaldrop_67, Mc_bandageall_26, SprayStar_RT1, Heart001flower_146,
                 FlowerPiece_RT1, PowderIcon_RT1, SprayIcon_RT1, Mc_RabbitZoom_121, ZoomPicture_RT1,
                 Nail_RT1, Mc_nailclippercut_127, Mc_nailclippercopy2_197, injectiontochne_130,
                 Mc_pet_bandage_165, Mc_pet_spary_175);
}
