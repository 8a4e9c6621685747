#pragma once
// The burns treatment's scene: the framework's scene with this treatment's settings, art, tools
// and tables, and its own steps: the fan, the injections, the sponge and the ointment
// (Step_WCT1_skin.cpp), the foam, the bandage and the scissors (Step_WCT1_bandage.cpp), the
// ultrasound and the heal cream in the heart close-up (Step_WCT1_heart.cpp).

#include <memory>
#include <string>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/LineTrace.hpp"
#include "treatments/framework/families/Overlay.hpp"

class Step_WCT1 : public TreatmentStep {
 public:
  Step_WCT1();

  // ---- Framework hooks ----
  void setInitState() override;
  void afterCurtainOpen() override;
  void setVisibility() override;
  void SetHand() override;
  void startGlow() override;
  void afterPick() override;
  void afterPutBack() override;
  void afterPress() override;
  void releaseWithNothingHeld() override;
  void afterLaughs() override;

  // ---- The patient ----
  // The pose clip the patient shows now, and a target in one of its body parts.
  std::shared_ptr<rt::Clip> incat() const;
  std::shared_ptr<rt::Clip> part(const std::string& path) const;
  // "is" + a target's name: the target is treated.
  bool treated(const std::string& target) const { return flag("is" + target); }

  // ---- Fan ----
  void fanMoving();
  // ---- Injection ----
  void dropInjection();
  void checkHits();
  void afterTrace();
  void afterInjection();
  // ---- Sponge ----
  void spongeRubbing();
  void afterDustRemove(const std::string& dustName);
  // ---- Ointment ----
  void applyCream();
  // ---- Foam ----
  void applyFoam();
  void afterFoam();
  // ---- Bandage and scissors ----
  void dropBandage();
  void reopenBandagePanel();
  void afterBandagePanel();
  void scissorsTray();  // the frame loop's wait before the tray brings the scissors
  void dropScissor();
  void afterScissor();
  // ---- Ultrasound ----
  void startScanning();
  // ---- Heal cream ----
  void dropHealCream();
  void applyHealCream();
  void afterZoomPanel();

  // ---- Fields ----
  std::string currentZoomObject{};
  // Fan
  bool hf[4] = {false, false, false, false};
  bool isFanActDone = false;
  // Injection: the trace over the blister's arrow
  LineTrace trace;
  bool LineDraw = false;
  bool h1 = false;
  std::string currentBubble{};
  int bubbleCount = 0;
  // Sponge
  int dustrubTimer = 0;
  int dustCount = 0;
  bool isSpongeActDone = false;
  // Ointment
  int spotrubTimer = 0;
  int spotCount = 0;
  bool isOintmentActDone = false;
  // Foam
  int foamspotrubTimer = 0;
  bool isFoamActDone = false;
  // Bandage and scissors
  Overlay bandagePanel;
  bool isBandageActDone = false;
  std::string currentBandage{};
  bool isBandage = false;
  int bglowCount = 0;
  bool isScissorActDone = false;
  // Ultrasound
  int findCount = 0;
  // Heal cream
  Overlay heartZoom;
  int heartspotrubTimer = 0;
  int heartspotCount = 0;
  bool isHealCreamActDone = false;

  // Counts of the steps.
  static constexpr int FAN_AREAS = 4;
  static constexpr int BUBBLES = 3;
  static constexpr int DUST_SPOTS = 11;
  static constexpr int DUST_RUBS = 3;  // shared rubs that start a dirt spot's wiping
  static constexpr int BURN_SPOTS = 7;
  static constexpr int CREAM_RUBS = 3;  // shared rubs that fade a burn spot by half
  static constexpr int FOAM_RUBS = 5;   // rubs that move the big burn one frame on
  static constexpr int HEART_SPOTS = 3;
  static constexpr int HEART_RUBS = 5;  // rubs that heal a heart spot
  static constexpr int FINDS = 3;       // moves over the red light that find the heart
  static constexpr int TRAY_WAIT = 5;   // frames after the colour panel before the tray comes

 private:
  void placeArt();
  void listTools();
  void listTables();
  void listOverlays();
  void park(const std::string& name);
  void starAt(const rt::DisplayObject& target);
  void catTo(const std::string& pose) { patientTo(pose); }
  std::shared_ptr<rt::Clip> zoom(const std::string& path) const {
    return clip("zoomPanel." + path);
  }
};
