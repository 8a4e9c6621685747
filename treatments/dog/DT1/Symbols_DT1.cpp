/*
 * Hands the scene class and the clip classes drawn for it to the registry; a class to be
 * registered has to stand in this list.
 */
#include "treatments/dog/DT1/Symbols_DT1.hpp"

#include "rt/class_registry.hpp"
#include "treatments/dog/DT1/Step_DT1.hpp"
#include "treatments/dog/DT1/art/Art_DT1.hpp"

void registerSymbols_DT1(rt::ClassRegistry& r) {
  CLINIC_SYMBOLS(r, Step_DT1, Mc_Dog_6, Dogtensenew_51, Doghappy_64, Dogbark_65, Dogeat_55,
                 FoodIcon_DT1, injectiontochnecopy2_80, SwipeArrow_DT1, Mc_bandage_DT1,
                 Mc_Dogzoom_112, Mc_bandagePanel_DT1, Mc_foodPanel_DT1, Mc_chickenMiniGame_DT1);
}
