#pragma once
// The goldfish's water-and-heart treatment's scene: the framework's scene with this
// treatment's settings, art, tools and tables (Step_FT1.cpp), and its own steps: the filter,
// the poison remover with its pump and the medicine drops (Step_FT1_water.cpp), the heart
// monitor and the shock machine in the heart's close-up, and the ball with its toy panel
// (Step_FT1_heart.cpp).

#include <memory>
#include <string>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/Dropper.hpp"
#include "treatments/framework/families/Overlay.hpp"

class Step_FT1 : public TreatmentStep {
 public:
  Step_FT1();

  // ---- Framework hooks ----
  void setInitState() override;
  void afterCurtainOpen() override;
  void setVisibility() override;
  void afterPress() override;
  void afterPutBack() override;
  void releaseWithNothingHeld() override;
  void duringEndDelay() override;
  void afterLaughs() override;

  // ---- The tank ----
  std::shared_ptr<rt::Clip> tankPart(const std::string& path) const;
  void fishReaction();

  // ---- The filter ----
  void dropFilter();
  void afterFilterWater();
  // ---- The poison remover ----
  void dropPoisonremover();
  void pressPump();
  void releasePump();
  void pumpBlock();  // the loop: a held pump keeps filling the bottle
  void afterPoisonRemove();
  // ---- The medicine ----
  void giveMedicine();
  void showSwipeArrow();  // the fish has opened its mouth
  void afterDrop();
  void afterMedicine();  // the third drop has landed: the fish gets better

  // ---- The heart's close-up ----
  void openZoom(const std::string& subject);
  void zoomOpened();  // the close-up stands open: the heartbeat, the subject's tool
  void afterZoomPanel();
  bool zoomAtEnd() const { return standsAtEnd("zoomPanel"); }
  void showRate(int rate);
  // ---- The heart monitor ----
  void attachHeatMachine();
  void checkHeartbeat();
  void readingBlock();  // the loop: the reading's countdown
  void monitorBeat();   // the trace line's beep from the third reading on
  // ---- The shock machine ----
  void attachShockMachine();
  void giveShock();
  void pressShockMachine();
  void rateBlock();  // the loop: the rate climbs while a shock runs
  void afterShock();
  // A shock or a reading cut short by closing the close-up: nothing of it runs on.
  void stopHeartWork();
  // ---- The ball ----
  void selectToy(const std::string& toy);
  void dropBall();
  void afterBallPlay();

  // ---- Fields ----
  bool isFilterActDone = false;
  bool isPoisonActDone = false;
  bool isPumpPressed = false;
  Dropper medicineDrops;  // its `dropped` counts the drops of the present series
  bool isMedicineActDone = false;
  Overlay zoomPanel;
  std::string currentZoomObject{};
  bool isHeartActDone = false;
  int chkrateCount = 0;
  bool isRateCheck = false;
  int rateCount = 0;
  int heartBeat = 0;
  bool isShockActDone = false;
  bool isShock = false;
  bool canIncrease = false;
  int shockCount = 0;
  Overlay toyPanel;
  bool isBallActDone = false;
  int playCount = 0;
  int expCount = 0;
  static inline std::string toyName{};  // the chosen toy, kept for the whole run

  static constexpr int DROPS = 3;
  static constexpr int READINGS = 3;
  static constexpr int READING_FRAMES = 10;
  static constexpr int READING_VALUES[READINGS] = {10, 20, 35};
  static constexpr int SHOCKS = 3;
  static constexpr int RATE_STEP = 2;
  static constexpr int SHOCK_BAR_STEP = 10;
  static constexpr int PLAY_PASSES = 3;
  static constexpr int TOYS = 12;
  static constexpr double PARKED_X = -1000;

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
};
