#pragma once
// The fish-bone treatment's scene: the framework's scene with this treatment's settings, art,
// tools and tables, and its own steps: the x-ray search, the ultrasound push, the tweezers
// carrying the fish to the tray, the tissue, the massage, the syrup mixing game, and the toy
// and food panels.

#include <functional>
#include <memory>
#include <string>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/CarryToTray.hpp"
#include "treatments/framework/families/Cooking.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"
#include "treatments/framework/families/XraySearch.hpp"

class Step_YCT1 : public TreatmentStep {
 public:
  Step_YCT1();

  // ---- Framework hooks ----
  void setInitState() override;
  void afterCurtainOpen() override;
  void setVisibility() override;
  void afterPress() override;
  void duringEndDelay() override;

  // ---- Fish bone (x-ray, ultrasound, tweezers, tissue, massage) ----
  void afterBoneFound();
  void afterScan();
  void pushBone();
  void fallBack();
  void probeView();
  void removeFishBone();
  void attachChimta();
  void dropFishBone();
  void afterFishInTray();
  void afterFaceClean();
  void afterMassage();
  void afterLaughs() override;
  // The cat's "fishout" has reached its end: the fish can be taken.
  void afterFishOut();

  // ---- Syrup ----
  void pour(const std::string& bottleTwin);
  // The mixing panel has closed: the cat as its steps left it, the syrup ready once mixed.
  void afterMiniGame();
  void giveSyrup();
  void afterDrinkSyrup();

  // ---- Toy and food ----
  void selectToy(const std::string& toy);
  void selectFood(const std::string& food);
  void giveRat();
  void afterRatPlay();
  void giveMilk();
  void afterDrinkMilk();
  void afterDrinkSoup();
  // What the cat's animations show: the food given last, the toy chosen.
  const std::string& givenFood() const { return givenFood_; }
  bool isSoupGiven() const { return givenFood_ == "FD_soup"; }
  void showGivenItem(rt::Clip& food) const;
  void showChosenToy(rt::Clip& toy) const;

  const rt::GlowFilter& glowFilter() const { return gf; }

  // ---- Fields of the fish bone ----
  // The x-ray: the bone seen after ten moves over its area, found at its rest height, scanned.
  XraySearch xray;
  bool isBoneRemoved = false;
  bool isMiss = false;
  int prevBoneY = 0;
  int prevBoneY1 = 0;
  bool isFish = false;
  // The tweezers carrying the fish to the tray.
  CarryToTray fishCarry{"tray", "intray", [this] { afterFishInTray(); }};
  bool isChimtaAttach() const { return fishCarry.carrying; }
  bool isDirt = false;
  // The tissue on the dirty mouth and the massage hand on the belly, counted to their ends.
  Rub tissue;
  bool isTissueActDone = false;
  Rub massage;
  // ---- Syrup ----
  // The mixing panel over the whole stage, with the scene on its close-up frame.
  Overlay syrupGame;
  // The glass takes the three right bottles in turn, each once it waits at "drop<bottle>".
  Cooking syrup;
  bool isSyrupDone = false;
  bool isSyrupActDone = false;
  // ---- Toy and food ----
  Overlay toyPanel;
  Overlay foodPanel;
  int playCount = 0;
  int drinkCount = 0;

  // Thresholds of the counted moves.
  static constexpr int XRAY_MOVES = 10;
  static constexpr int SCAN_FRAMES = 30;
  static constexpr int PUSH_STEP = 3;
  static constexpr int TISSUE_MOVES = 30;
  static constexpr int MASSAGE_MOVES = 50;
  static constexpr int MASSAGE_CUE_AT = 20;
  static constexpr int PLAY_LOOPS = 3;
  static constexpr int DRINK_LOOPS = 5;

 private:
  void placeArt();
  void listTools();
  void listTables();
  void catToAndRestartReaction(const std::string& pose);
  void show(const std::string& path, bool visible);
  void startShaking(const std::string& icon);
  // The food mark opens once both the clean mouth and the drunk syrup are there.
  void unlockFoodWhenReady();
  // A tool chosen in an item panel: one twin for every item, picked once the icon shows one.
  TreatmentTool chosenItemTool(const std::string& icon, const std::string& twin,
                               std::function<void()> give);
  // The hint hand's views: the x-ray picture in the machine's window while it is held.
  void xrayView(bool held);
  bool heldBottleIsAwaited() const;

  // The food given last: the cat's spoon and plate show it (the syrup clears it).
  std::string givenFood_;
};
