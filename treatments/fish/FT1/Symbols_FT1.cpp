/*
 * Hands the treatment's clip classes to a class registry under their own names. The module's entry
 * calls it right after adding the document class FT1. A new clip class needs its name in this list
 * and its header among the includes.
 */
#include "treatments/fish/FT1/Symbols_FT1.hpp"

#include "rt/class_registry.hpp"
#include "treatments/fish/FT1/Step_FT1.hpp"
#include "treatments/fish/FT1/panels/Panels_FT1.hpp"
#include "treatments/fish/FT1/patient/FishTank_FT1.hpp"
#include "treatments/fish/FT1/patient/Mc_fishgold_12.hpp"
#include "treatments/fish/FT1/props/Props_FT1.hpp"

void registerSymbols_FT1(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Step_FT1, FishTank_FT1, water_layer_51, TankFilter_FT1, filterrdrop_48,
                 filter_44, TankPoisonRemover_FT1, PoisonRemovertoolpump_57, bottlefillposien_59,
                 TankSmoke_FT1, Mc_fishgold_12, fishsick_26, fishfinepp_29, fishfineppjump_31,
                 Fisheat_24, fishplay_39, ballani_41, Toy_FT1, MedicineDropper_FT1, droo_67,
                 SwipeArrow_FT1, RateMachine_FT1, heartbeat_line_123, ShockBar_FT1, Mc_Fishzoom_104,
                 Mc_shock_113, Mc_pet_foodpanel_169);
}
