#pragma once
// The parrot's heart-and-blood treatment's scene: the framework's scene with this treatment's
// settings, art, tools and tables (Step_PT1.cpp), and its own steps: the heart monitor, the
// shocks, the ice and the head bandage with the scissors (Step_PT1_heart.cpp), the injection
// with the blood test, the blood bag and the eye drops in the two close-ups
// (Step_PT1_closeups.cpp).

#include <array>
#include <memory>
#include <string>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/LineTrace.hpp"
#include "treatments/framework/families/MixingGlass.hpp"
#include "treatments/framework/families/Overlay.hpp"

class Step_PT1 : public TreatmentStep, public MixingGlassOwner {
 public:
  Step_PT1();
  MixingGlass& mixingGlass() override { return glass; }

  // ---- Framework hooks ----
  void afterCurtainOpen() override;
  void setVisibility() override;
  void afterPress() override;
  void releaseWithNothingHeld() override;
  void afterPutBack() override;
  void beforeStar() override { isWait = true; }  // every star lets the parrot sing again
  void afterLaughs() override;

  // ---- The patient ----
  std::shared_ptr<rt::Clip> inparrot() const;
  std::shared_ptr<rt::Clip> part(const std::string& path) const;  // "head.sp1", "body.heart"
  std::shared_ptr<rt::Clip> head() const { return part("head"); }
  void showRate(int rate);

  // ---- The heart monitor and the shocks ----
  void checkHearbeat();
  void readingBlock();  // the loop's countdown of a reading
  void attachHeartMachine();
  void giveShock();
  void pressShockMachine();
  void rateBlock();  // the loop's rise of the rate during a shock
  void afterShock();
  void monitorBeat();  // the beat line's loop: the alarm tone until the shocks

  // ---- The ice ----
  void iceRubbing();
  void afterIce(const std::string& spot);

  // ---- The bandage and the scissors ----
  void dropBandage();
  void openBandageColours();
  void selectBandage(const std::string& color);
  void afterBandagePanel();
  void scissorsTrayBlock();  // the loop: the scissors tray comes the frame after the panel
  void dropScissor();
  void afterScissor();

  // ---- The injection and the blood test ----
  void dropInjection();
  void afterTrace();
  void afterInjection();
  void dropPanelArrived();
  void dropTestDrop();
  void afterTestDrop(const std::string& dropper);
  void mixBlood();
  void afterMixed();
  void afterBloodTest();
  void afterdropPanel();
  // The piece of the drop panel on the finger goes back to its place.
  void givePieceBack();

  // ---- The blood bag ----
  void dropBloodBag();
  void attachBloodbag();
  void supplyBlood();
  void afterBagEmptied();
  void afterZoomPanel();

  // ---- The eye drops ----
  void openMixing();
  void dropEyeDrop();
  void squeezeEyeDrop();
  void afterEyeDrop();

  // ---- Fields ----
  std::string currentZoomObject{};
  std::string dropMode = "bloodtest";  // the mode the drop panel opens in
  bool isWait = true;                  // the patient reaction runs
  // Heart monitor
  int chkrateCount = 0;
  bool isRateCheck = false;
  int rateCount = 0;
  int heartBeat = 0;
  // Shocks
  bool isShock = false;
  int shockCount = 0;
  bool canIncrease = false;
  bool isShockActDone = false;
  // Ice
  int icerubTimer = 0;
  int spotCount = 0;
  std::array<bool, 4> issp{};  // 1..3
  std::array<int, 4> spFr{};   // 1..3: the frame each spot has reached (0: none yet)
  bool isIceActDone = false;
  // Bandage and scissors
  Overlay bandagePanel;
  std::string currentBandage = "default";
  bool isBandageActDone = false;
  bool isBandage = false;
  bool isScissorActDone = false;
  // Injection and blood test
  LineTrace trace;
  bool isInjectionActDone = false;
  Overlay dropPanel;
  // Blood bag
  Overlay zoomPanel;
  bool isSupply = false;
  int lineCounter = 0;  // the blood line's marks passed in order
  bool isBloodbagActDone = false;
  // Eye drops
  MixingGlass glass;
  bool isDropReady = false;
  bool isEyeDrop1 = false;
  bool isEyeDrop2 = false;
  bool isEyeDropActDone = false;

  static constexpr int READINGS = 3;
  static constexpr int READING_FRAMES = 10;
  static constexpr int SHOCKS = 3;
  static constexpr int RATE_STEP = 3;
  static constexpr int SPOTS = 3;
  static constexpr int RUBS_PER_FRAME = 3;
  static constexpr int MARKS = 4;
  static constexpr double PARKED_X = -1000;

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
};
