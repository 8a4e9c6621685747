#pragma once
// The goldfish's bones-and-cut treatment's scene: the framework's scene with this treatment's
// settings, art, tools and tables (Step_FT2.cpp), and its own steps: the close-up the four zoom
// tools share, the x-ray and the bone puzzle (Step_FT2_bones.cpp), the ointment, the cotton and
// the bandage (Step_FT2_skin.cpp), the toy and the food (Step_FT2_toyfood.cpp).

#include <array>
#include <memory>
#include <string>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"
#include "treatments/framework/families/SlotPuzzle.hpp"
#include "treatments/framework/families/XraySearch.hpp"

class Step_FT2 : public TreatmentStep {
 public:
  Step_FT2();

  // ---- Framework hooks ----
  void setVisibility() override;
  void afterPick() override;
  void afterPress() override;
  void beforeStar() override;
  void afterStar() override;
  void afterLaughs() override;
  void onPadPress() override;
  bool holdsBack() const override { return isTween || GameState_T == "pause"; }

  // ---- The fish ----
  // The tank fish's picture: `infish`, or `infish.infish1` while it jumps.
  std::shared_ptr<rt::Clip> tankFish() const;
  std::shared_ptr<rt::Clip> zoomFish() const;
  // The treated marks put back on a fish picture: spots, scratch and cut by the done flags.
  void showTreated(rt::Clip& fish);
  void setZoomVisibility();
  // The jump's frame, once a pass.
  void afterFishJump();

  // ---- The close-up and its tools ----
  // A zoom tool's icon tapped: the close-up opens for it.
  void openZoom(const std::string& tool);
  // The close-up's open frame: its tool hung on the pointer, the scene on its close-up frame.
  void attachZoomTool();
  // The close-up's first frame: the hit areas of its tool take the pointer, the others do not.
  void armZoomAreas(rt::Clip& inpanel);
  void afterZoomPanel();
  bool zoomOpen() const { return standsAtEnd("zoomPanel"); }

  // ---- The x-ray and the bone puzzle ----
  void startXrayScanning();
  void afterFound();
  void afterScan();
  void afterBonePanel();

  // ---- The ointment, the cotton and the bandage ----
  void applyBandage();
  void selectBandage(const std::string& name);
  void afterBandagePanel();
  void tapCut();
  void afterWatch();
  void onMotionFinish();

  // ---- The toy and the food ----
  void openToyPanel();
  void afterToyPanel();
  void dropFood();
  void feed(const std::string& place);
  void afterFoodDrop(const std::string& place);

  // ---- The close-up and the x-ray ----
  Overlay zoomPanel;
  std::string currentZoomObject{};
  XraySearch xray;
  bool isScan = false;
  bool isScanActDone = false;
  // ---- The bone puzzle ----
  Overlay bonePanel;
  SlotPuzzle bones;
  int boneCount = 0;
  // ---- The ointment and the cotton ----
  Rub ointment;  // one count over the three spots, the tip on each
  int spotCount = 0;
  bool isOintmentActDone = false;
  Rub cotton;  // the scratch, every third move half of it
  bool isscratch1 = false;
  bool isCottonActDone = false;
  // ---- The bandage ----
  Overlay bandagePanel;
  bool isBandage = false;  // on the cut with its colour; not yet taken off
  bool isTween = false;    // the bandage flies to the bin
  bool isBandageActDone = false;
  std::shared_ptr<rt::Clip> currentBandage;   // on the close-up fish
  std::shared_ptr<rt::Clip> currentBandage1;  // the scene's copy that flies
  std::shared_ptr<rt::Clip> tweenMc;
  // ---- The toy and the food ----
  Overlay toyPanel;
  static inline std::string toyName = "null";
  bool isToyActDone = false;
  bool isFoodActDone = false;
  int foodCount = 0;

  static constexpr int XRAY_MOVES = 15;
  static constexpr int SCAN_FRAMES = 10;
  static constexpr int BONES = 4;
  static constexpr int SPOTS = 3;
  static constexpr int CREAM_MOVES = 5;   // every fifth counted move clears a spot
  static constexpr int COTTON_MOVES = 3;  // every third takes half the scratch
  static constexpr int WATCH_FRAMES = 36;
  static constexpr int PORTIONS = 3;
  static constexpr int UNLOCK_STAR = 4;
  static constexpr double PARKED_X = -1000;
  // The food's three drop areas over the tank, left to right.
  static constexpr std::array<const char*, 3> DROP_AREAS = {"hitleft", "hitcenter", "hitright"};
  static inline const std::string ZOOM_FISH = "zoomPanel.inpanel.zoomfish.";

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
  void raiseBin();
};
