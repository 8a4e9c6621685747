/*
 * Adds the scene, the patient's poses, the props and the close-up to the class registry in one
 * call.
 */
#include "treatments/turtle/TT1/Symbols_TT1.hpp"

#include "rt/class_registry.hpp"
#include "treatments/turtle/TT1/Step_TT1.hpp"
#include "treatments/turtle/TT1/patient/Mc_Turtle_6.hpp"
#include "treatments/turtle/TT1/props/Props_TT1.hpp"
#include "treatments/turtle/TT1/zoom/Mc_TurtleZoom_160.hpp"

// Marks and zoom pieces are absent because their constructors take arguments; made builds them in
// place.
void registerSymbols_TT1(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Step_TT1, Mc_Turtle_6, Turtlebodyunder_50, Turtlelaugh_54, Turtleno_53,
                 TurtleShell_TT1, Turtttlglowss_46, CottonIcon_TT1, injectiontochnecopy2_78,
                 SwipeArrow_TT1, XrayView_TT1, Mc_bandageall_31, Mc_pet_bandage_149,
                 Mc_TurtleZoom_160, TurtleZoomInside_TT1);
}
