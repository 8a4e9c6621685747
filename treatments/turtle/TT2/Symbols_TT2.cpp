/*
 * Gives the registry the scene and the clips whose constructors need no arguments, by class name;
 * classes built with arguments, such as TurtleSpot_TT2 or StitchLine_TT2, are not in the list.
 */
#include "treatments/turtle/TT2/Symbols_TT2.hpp"

#include "rt/class_registry.hpp"
#include "treatments/turtle/TT2/Step_TT2.hpp"
#include "treatments/turtle/TT2/patient/Mc_turtlebed_6.hpp"
#include "treatments/turtle/TT2/props/Props_TT2.hpp"
#include "treatments/turtle/TT2/zoom/Mc_TurtleZoomcopy_80.hpp"

void registerSymbols_TT2(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Step_TT2, Mc_turtlebed_6, tortoiseup_47, tortoisehappy_49, tortoiseCapsule_50,
                 TurtleCut_TT2, HeldGlass_TT2, Mc_Tray_111, kateedrop_115, glassdrop_113,
                 Mc_pet_bandage2_90, Mc_TurtleZoomcopy_80, stitche_82, StitchNeedle_TT2);
}
