/*
 * Registers the treatment's scene and its clip classes with the runtime's class registry, so that
 * they can be found by class name; the module's entry point calls it after adding the document
 * class.
 */
#include "treatments/dog/DT2/Symbols_DT2.hpp"

#include "rt/class_registry.hpp"
#include "treatments/dog/DT2/Step_DT2.hpp"
#include "treatments/dog/DT2/panels/MiniGames_DT2.hpp"
#include "treatments/dog/DT2/panels/Panels_DT2.hpp"
#include "treatments/dog/DT2/patient/Mc_Dogear_6.hpp"
#include "treatments/dog/DT2/props/Props_DT2.hpp"

void registerSymbols_DT2(rt::ClassRegistry& r) {
  // A new clip class needs its header included above and its name in this list.
  CLINIC_SYMBOLS(r, Step_DT2, Mc_Dogear_6, Dogbark_60, Doghappyear_50, Dogithcing_59, Doglaugh_63,
                 headphon_52, waxxkcopy_25, water_dog_9, DogEar1_DT2, DogEar2_DT2, EarDropIcon_DT2,
                 GermPicture_DT2, Mc_tweezersbugcopy_247, bugdrop_131, TrayInside_DT2, ToySlot_DT2,
                 Mc_Tray_128, droo_255, eardropper_DT2, SwipeArrow_DT2, Mc_pet_minigame_212,
                 MiniGameInside_DT2, BlackPatch_DT2, MazeBoard_DT2, MazeWalls_DT2,
                 cottonwoolusep_226, InjectionBoard_DT2, Bacterium_DT2, gumssscopy_216,
                 Mc_Medicinecopy_170, waterjarcopy_177, Mc_pet_foodpanel_186);
}
