#include "treatments/ycat/YCT1/Symbols_YCT1.hpp"

#include "rt/class_registry.hpp"
#include "treatments/ycat/YCT1/Step_YCT1.hpp"
#include "treatments/ycat/YCT1/panels/ItemPanels_YCT1.hpp"
#include "treatments/ycat/YCT1/patient/CatPoses_YCT1.hpp"
#include "treatments/ycat/YCT1/patient/Mc_Yellocat_6.hpp"
#include "treatments/ycat/YCT1/syrup/SyrupGame_YCT1.hpp"

void registerSymbols_YCT1(rt::ClassRegistry& r) {
  r.add<Step_YCT1>("Step_YCT1");
  r.add<Mc_Yellocat_6>("Mc_Yellocat_6");
  r.add<Yellowcat_syrup_75>("Yellowcat_syrup_75");
  r.add<syrp_77>("syrp_77");
  r.add<DSFDFF_79>("DSFDFF_79");
  r.add<Yellowcat_milk_37>("Yellowcat_milk_37");
  r.add<Yellowcat_EAT1_83>("Yellowcat_EAT1_83");
  r.add<Yellowcat_EAT2_85>("Yellowcat_EAT2_85");
  r.add<Yellowcat_balloon_91>("Yellowcat_balloon_91");
  r.add<Yellowcat_toy_58>("Yellowcat_toy_58");
  r.add<volcanocopy_13>("volcanocopy_13");
  r.add<Mc_Medicine_166>("Mc_Medicine_166");
  r.add<waterjar_176>("waterjar_176");
  r.add<Mc_pet_toy_197>("Mc_pet_toy_197");
  r.add<Mc_pet_spary_187>("Mc_pet_spary_187");
}
