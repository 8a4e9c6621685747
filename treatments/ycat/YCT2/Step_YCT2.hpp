#pragma once
// The cold treatment's scene: the framework's scene with this treatment's settings, art, tools
// and tables, and its own steps: the blanket, the thermometer, the tissue, the nasal spray, the
// ear drops and the pills (Step_YCT2_cold.cpp), the ear close-up (Step_YCT2_zoom.cpp) and the
// soup cooking game (Step_YCT2_soup.cpp).

#include <memory>
#include <string>
#include <vector>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/Cooking.hpp"
#include "treatments/framework/families/Dropper.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"

class Step_YCT2 : public TreatmentStep {
 public:
  Step_YCT2();

  // ---- Framework hooks ----
  void setInitState() override;
  void afterCurtainOpen() override;
  void setVisibility() override;
  void afterPress() override;
  void afterPutBack() override;
  void SetHand() override;
  void afterGlowCountdown() override;
  void duringEndDelay() override;

  // ---- The patient ----
  // "shiver" (with its loop) while no blanket has been dropped, else "sad".
  void restPose();
  void afterSneeze();
  void afterRelax();
  void afterLaughs() override;
  // The three that bring the patient to "normal": blanket smoothed, nasal spray, pills.
  bool coldCured() const { return isBlanketDrop && isSprayActDone && isPillActDone; }

  // ---- The cold ----
  void dropBlanket();
  void afterBlanketOpen();
  void rubWrinkles();
  void dropThermometer();
  void thermometerTimers();
  // The reading's decision at its frame 24: true reads "normal".
  bool readsNormal() const { return coldCured(); }
  void afterTemperatureCheck();
  void afterNoseClean();
  void dropSpray();
  void pumpSpray();
  void afterPump();
  void afterNoseSpray();
  // The falling drop has landed (the dropper's frame).
  void afterDrop() { earDrops.fell(*this); }
  void givePills();
  void afterPill();

  // ---- The ear close-up ----
  void dropEarbud();
  void setZoomVisibility();
  void tapGerm(const std::string& germ);
  void afterDust();
  void startGermGlow();
  // The close-up has closed: the patient back at rest, the star once germs and dust are done.
  void afterZoomPanel();

  // ---- The soup ----
  void openFoodPanel();
  void soupPanelOpen();
  void pourSoup();
  void afterVegetableFall();
  void afterSaltFall();
  void afterBlending();
  void afterPouring();
  void fillSoupIcon();
  void afterSoupPanel();
  // The back key leaves the cooking: the game's flags and sounds end.
  void afterMiniGame();
  void giveSoup();
  void afterSoup();
  // Every clip that shows the chosen food goes to its label (none before the first choice).
  static void showFood(rt::Clip* food, const std::string& prefix = {});

  // ---- Fields of the cold ----
  bool isBlanketActDone = false;
  bool isBlanketDrop = false;
  int rubTimer = 0;
  bool isCheckTemp = false;
  int tempCount = 0;
  bool isThermometer = false;
  int thermoCount = 0;
  Rub nose;  // the tissue on the nose, counted to its end
  bool isNoseClean = false;
  int sprayCount = 0;
  bool isSprayActDone = false;
  // The dropper placed at the ear: a pass of the pointer over it, one drop; three drops.
  Dropper earDrops;
  int pillCount = 0;
  bool isPillActDone = false;
  int expCount = 0;
  // ---- The ear close-up ----
  Overlay earZoom;
  int germCount = 0;
  bool isGermActDone = false;
  int dustCount = 0;
  // The ear bud over the seven dusty spots: every third touch of a spot cleans it a little.
  Rub dust;
  bool isEarbudActDone = false;
  std::string currentZoomObject{};
  // ---- The soup ----
  Overlay foodPanel;  // its choice opens the cooking game
  Overlay soupGame;
  // The vegetable and the salt in either order, each once it has the pot to itself, then the
  // blender once both have fallen in.
  Cooking soupPot;
  bool isCarrotDrop = false;
  bool isSaltDrop = false;

  struct Statics {
    Statics() {}             // lets `statics` below take the start values written here
    std::string foodName{};  // the food chosen last in this run; none before the first choice
  };
  static inline Statics statics;

  // Thresholds and positions of the steps.
  static constexpr int WRINKLE_MOVES = 4;
  static constexpr int TEMP_WAIT = 5;
  static constexpr int NORMAL_HOLD = 30;
  static constexpr int NOSE_MOVES = 30;
  static constexpr int SPRAYS = 2;
  static constexpr int DROPS = 3;
  static constexpr int PILLS = 2;
  static constexpr int GERMS = 3;
  static constexpr int DUST_SPOTS = 7;
  static constexpr int DUST_TOUCHES = 3;

 private:
  void placeArt();
  void listTools();
  void listTables();
  // The patient's present pose clip, or none.
  std::shared_ptr<rt::Clip> incat() const;
  std::shared_ptr<rt::Clip> zoom(const std::string& path) const;
  std::shared_ptr<rt::Clip> mini(const std::string& path) const;
  void stopCookingSounds();
  void listOverlays();
  void addToPot(const std::string& twin);
  bool otherFallResting(const std::string& fall) const;
};
