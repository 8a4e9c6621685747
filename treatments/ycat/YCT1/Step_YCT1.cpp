#include "treatments/ycat/YCT1/Step_YCT1.hpp"

#include "rt/stage.hpp"
#include "shell/art/Placeholder.hpp"
#include "treatments/framework/art/ArtKit.hpp"
#include "treatments/ycat/YCT1/Settings_YCT1.hpp"
#include "treatments/ycat/YCT1/panels/ItemClips_YCT1.hpp"
#include "treatments/ycat/YCT1/panels/ItemPanels_YCT1.hpp"
#include "treatments/ycat/YCT1/patient/Mc_Yellocat_6.hpp"
#include "treatments/ycat/YCT1/sound/Cues_YCT1.hpp"
#include "treatments/ycat/YCT1/syrup/SyrupGame_YCT1.hpp"
#include "treatments/ycat/YCT1/tools/Tools_YCT1.hpp"
#include "treatments/ycat/YCT1/xray/BoneProps_YCT1.hpp"

namespace {
using namespace art;
using rt::Look;
namespace c = tools_yct1;

// Where the patient and the bone sit on the stage.
constexpr double catX = 400;
constexpr double catY = 230;
constexpr double boneRestY = 280;  // the bone rests in the belly ...
constexpr double boneOutY = 220;   // ... and is out at the throat: 20 pushes
constexpr double parkedX = -1000;
}  // namespace

Step_YCT1::Step_YCT1() : TreatmentStep(yct1Settings()) {
  cues = CuePlayer(cues_yct1::table);
  placeArt();
  listTools();
  listTables();
}

void Step_YCT1::placeArt() {
  place("room", shape(Look::rect({0, 0, 800, 480}, 0xE8F5E9)));
  place("table", shape(Look::round({250, 360, 300, 40}, 0xBCAAA4)));
  placeFrameworkBelow();
  // The syrup's bottle stands beside its icon in the left tray.
  place("syrupbottle", made<SyrupIcon_YCT1>(true)).pos(128, 199);

  place<Mc_Yellocat_6>("cat").pos(catX, catY);
  // The x-ray picture lies over the cat; it shows only inside the window that masks it.
  place<XrayCat_YCT1>("blackcat").pos(catX, catY);
  place<FishBone_YCT1>("fishbone").pos(catX, boneRestY);
  place("hitxraybone", Look::forName("hitxraybone", box(110, 80))).pos(catX, boneRestY);
  place("hitbone", Look::forName("hitbone", box(60, 10))).pos(catX, boneOutY);
  place("hitfish", Look::forName("hitfish", box(70, 40))).pos(catX, catY - 70);
  place<UltraTool_YCT1>("ultratool").pos(catX, catY);
  place("soundmachine",
        shape(captioned(Look::round(box(90, 60), c::ultra), "ultrasound machine", 10)))
      .pos(585, 110);
  place<RedLight_YCT1>("redlight").pos(215, 110);
  place<Arrow_YCT1>("arr").pos(catX + 80, catY + 20);
  place<FishTray_YCT1>("tray").pos(620, 400);
  // Spare copies on the side table; no step uses them.
  place("chimta1", shape(captioned(Look::round(box(20, 50), c::chimta), "", 8))).pos(560, 440);
  place<SpareMassageHand_YCT1>("massagehand1").pos(600, 440);
  place("xraymachine1", shape(captioned(Look::rect(box(40, 40), c::xray), "x-ray", 8)))
      .pos(650, 440);

  place<Mc_pet_toy_197>("toyPanel");
  place<Mc_pet_spary_187>("foodPanel");
  place<Mc_Medicine_166>("syrupMiniGame");

  // Drag twins, parked off the stage until picked up.
  const rt::Pose parked{parkedX, 0};
  place<Dxraymachine_YCT1>("Dxraymachine").pose(parked);
  place<Dultramachine_YCT1>("Dultramachine").pose(parked);
  place<Dchimta_YCT1>("Dchimta").pose(parked);
  place("Dtissue", made<ToolTwin_YCT1>(std::string("tissue"), c::tissue)).pose(parked);
  place("Dsyrup", made<ToolTwin_YCT1>(std::string("syrup"), c::syrup)).pose(parked);
  place<Dmassagehand_YCT1>("Dmassagehand").pose(parked);
  place<Dtoy1_YCT1>("Dtoy1").pose(parked);
  place<Dfood1_YCT1>("Dfood1").pose(parked);
  for (const Bottle_YCT1& b : kBottles_YCT1)
    place("D" + std::string(b.name), [&b] {
      return std::shared_ptr<rt::DisplayObject>(rt::make<BottleTwin_YCT1>(b));
    }).pose(parked);

  placeFrameworkAbove();
}
