#pragma once
// The second budgie treatment's scene: the framework's scene with this treatment's settings,
// art, tools and tables (Step_BT2.cpp), and its own steps: the brush, the head scan and the
// shocks on the patient (Step_BT2_patient.cpp), the x-ray and brain searches with the brain
// close-up (Step_BT2_searches.cpp), the bandage with its scissors, the bone panel and the
// meal (Step_BT2_panels.cpp). The scene never leaves its frame 1: every close-up is a panel
// over it.

#include <array>
#include <memory>
#include <string>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"
#include "treatments/framework/families/SlotPuzzle.hpp"
#include "treatments/framework/families/XraySearch.hpp"

class Step_BT2 : public TreatmentStep {
 public:
  Step_BT2();

  // ---- Framework hooks ----
  void afterCurtainOpen() override;
  void setVisibility() override;
  void afterPick() override;
  void afterPutBack() override;
  void afterPress() override;
  void afterLaughs() override;
  void onPadPress() override;

  // ---- The patient ----
  // The pose clip of the present pose, and a part of it by path ("head.bandage1").
  std::shared_ptr<rt::Clip> inbird() const;
  std::shared_ptr<rt::Clip> part(const std::string& path) const;
  // The path of dust spot i (1..17) on the present pose, from the scene.
  static std::string dustPath(int i);
  bool handShows(const std::string& label) const;

  // ---- The brush, the head scan and the shocks ----
  void afterDustRemove(const std::string& dustName);
  void dropScanner();
  void startScan();
  void liftScanner();
  void afterScan();
  void giveShock();
  void oneShock();
  void afterShock();

  // ---- The searches and the brain close-up ----
  void pickSearchTool(XraySearch& search, const std::string& otherPart);
  void afterXrayFound();
  void afterXrayScan();
  void afterBrainFound();
  void afterBrainScan();
  void attachLinkerTool();
  void afterLinesJoined();
  void afterZoomPanel();

  // ---- The bandage, the bones and the meal ----
  bool bandageTiedOn() const;  // the present pose's head wears its bandage, not yet cut
  void openBandagePanel();
  void selectBandage(const std::string& bandageColor);
  void afterBandagePanel();
  void trayTimer();
  void dropScissor();
  void afterScissor();
  void dropGauzeband();
  void afterBonesJoined();
  void afterBoneZoomPanel();
  void selectFood(const std::string& food);
  bool foodChosen() const;
  void giveBiscuit();
  void afterEat();

  // ---- The brush ----
  Rub brush;                           // one count over the seventeen spots, three a spot
  std::array<bool, 18> isdust{};       // 1..17: gone
  std::array<bool, 18> brushedAway{};  // 1..17: brushed off, fading or gone
  int dustCount = 0;
  bool isBrushActDone = false;
  // ---- The head scan ----
  int scanCount = 0;
  bool isScannerActDone = false;
  // ---- The searches ----
  XraySearch xray;   // the broken bone, under the x-ray machine
  XraySearch brain;  // the injury in the head, under the linker
  bool isScan = false;
  bool isBrainScan = false;
  // ---- The brain close-up ----
  Overlay zoomPanel;
  Rub lines;  // the laser's tip over the three lines, one count over them, five a line
  int lineCount = 0;
  bool isLinkerActDone = false;
  std::string currentZoomObject{};
  // ---- The shocks ----
  bool isShock = false;
  int shockCount = 0;
  bool isShockActDone = false;
  // ---- The bandage ----
  Overlay bandagePanel;
  std::string currentBandage = "default";
  bool isBandage = false;
  int bglowCount = 0;
  bool isBandageActDone = false;
  bool isScissorActDone = false;
  // ---- The bones ----
  Overlay bonePanel;
  SlotPuzzle bones;
  int boneCount = 0;
  bool isBoneActDone = false;
  // ---- The meal ----
  Overlay foodPanel;
  // The food chosen last, kept by the module's scenes from one play to the next.
  static inline std::string foodName{};

  static constexpr int DUST_SPOTS = 17;
  static constexpr int BRUSHES_PER_SPOT = 3;
  static constexpr int XRAY_MOVES = 10;
  static constexpr int BRAIN_MOVES = 20;
  static constexpr int XRAY_RESULT_FRAMES = 20;
  static constexpr int BRAIN_RESULT_FRAMES = 15;
  static constexpr int LINES = 3;
  static constexpr int LASER_PER_LINE = 5;
  static constexpr int SHOCKS = 3;
  static constexpr int SHOCK_GAUGE_STEP = 10;
  static constexpr int BONES = 4;
  static constexpr int TRAY_DELAY = 5;
  static constexpr double PARKED_X = -1000;

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
};
