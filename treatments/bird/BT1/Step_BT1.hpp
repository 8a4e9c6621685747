#pragma once
// The budgie's stomach-ache treatment's scene: the framework's scene with this treatment's
// settings, art, tools and tables (Step_BT1.cpp), and its own steps: the injection, the
// thermometer, the syrup, the massage and the tissue at the bedside (Step_BT1_bedside.cpp), the
// microscope, the germ laser and the heal drops (Step_BT1_germs.cpp).

#include <array>
#include <memory>
#include <string>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/LineTrace.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"

class Step_BT1 : public TreatmentStep {
 public:
  Step_BT1();

  // ---- Framework hooks ----
  void afterCurtainOpen() override;
  void setVisibility() override;
  void afterPick() override;
  void releaseWithNothingHeld() override;
  void duringEndDelay() override;
  void afterLaughs() override;

  // ---- The patient ----
  std::shared_ptr<rt::Clip> body() const;  // the present pose's body
  std::shared_ptr<rt::Clip> spot(int n) const;
  bool beakClean() const { return !isVomitMouth; }
  // The bird flinches ("no") at a tool over its body, and rests again when the tool leaves.
  void flinchUnder(bool whileSadOnly);

  // ---- The bedside steps ----
  void dropInjection();
  void afterTrace();
  void afterInjection();
  void dropThermometer();
  void afterTempCheck();
  void giveSyrup();
  void afterSyrup();
  void massageMove(int count);
  void massageDone();
  void tissueDone();

  // ---- The microscope, the laser and the heal drops ----
  void dropMicroscope();
  void dropLaser();
  void zoomOpened();  // the zoom's open frame
  void attachLaser();
  void killGerms();
  void setZoomVisibility();
  void markGerms();  // the loop: the germs under the microscope light up
  void afterZoomPanel();
  void applyHealdrop();
  void swipeDrop(int n);
  void afterDrop(const std::string& button);
  std::shared_ptr<rt::Clip> germ(int n) const;

  // ---- Fields ----
  std::string currentZoomObject{};  // the tool icon last picked
  // What the open zoom is for, recorded as it opens: a later pick cannot rename it.
  std::string zoomPurpose{};
  bool isWait = true;  // the patient reaction runs
  bool isMicroscope = false;
  bool isVomitMouth = false;
  // Injection
  LineTrace trace;
  bool isInjectionActDone = false;
  // Syrup, massage, tissue
  bool isSyrupActDone = false;
  Rub massage;
  bool isMassageActDone = false;
  Rub tissue;
  // Laser and heal drops
  Overlay zoomPanel;
  int germCount = 0;
  bool isLaserActDone = false;
  int spotCount = 0;
  std::array<bool, 5> ishlspot{};  // 1..4
  bool isHealActDone = false;

  static constexpr int MASSAGE_MOVES = 20;
  static constexpr int TISSUE_MOVES = 15;
  static constexpr int GERMS = 6;
  static constexpr int SPOTS = 4;
  static constexpr int BUBBLES = 3;
  static constexpr double PARKED_X = -1000;

 private:
  void placeArt();
  void listTools();
  void listTables();
};
