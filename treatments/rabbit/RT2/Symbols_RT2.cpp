/*
 * Enters the teeth treatment's scene, patient, close-up, prop and mixer classes in the registry in
 * one call, so that they can be made from their class names.
 */
#include "treatments/rabbit/RT2/Symbols_RT2.hpp"

#include "rt/class_registry.hpp"
#include "treatments/rabbit/RT2/Step_RT2.hpp"
#include "treatments/rabbit/RT2/paste/PasteMixer_RT2.hpp"
#include "treatments/rabbit/RT2/patient/Mc_Rabbitface_7.hpp"
#include "treatments/rabbit/RT2/props/Props_RT2.hpp"
#include "treatments/rabbit/RT2/zoom/TeethZoom_RT2.hpp"

void registerSymbols_RT2(rt::ClassRegistry& r) {
  // Fruit_RT2 and MixerButton_RT2 are not in the list: their constructors take arguments, and the
  // mixer builds them with made<>. Renaming a listed class also changes the name it is found by.
  CLINIC_SYMBOLS(r, Step_RT2, Mc_Rabbitface_7, RabbitShake_RT2, Rbbitteethno_73,
                 Rbbitteethremoveexp_72, RabbitLaugh_RT2, RabbitteethPopupcopy_15, mc_foam_60,
                 MouthWater_RT2, WaterRemover_RT2, Mc_water_pipe_50, Mc_RabbitteethZoom_115,
                 RabbitteethPopup_120, germs1_41, germs2_43, ZoomCavity_RT2, ZoomFoam_RT2,
                 Mc_Tray_131, tray_00_comman_132, carroot_133, carrootcopy_134, Mc_rabbitpaste_135,
                 PasteGame_RT2, grapesp_188, FruitLook_RT2, MixerJar_RT2, all_fruits_6_157,
                 PasteInJar_RT2, tooth_paste_143, Mc_toothpaste_tube_162, BrushIcon_RT2,
                 BrushTwin_RT2, NeedleRemovercarrotcopy_116, NeedleRemovercarrotcopy3_181,
                 injectiontochnecopy_75, SwipeArrow_RT2, PolishArea_RT2);
}
