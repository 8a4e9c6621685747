#pragma once
// The paws treatment's scene: the framework's scene with this treatment's settings, art, tools
// and tables, and its own steps: the injection, the needles, the ice and the ointment
// (Step_WCT2_paws.cpp), the stitches, the bandage and scissors, the nails and the food
// (Step_WCT2_closeups.cpp).

#include <memory>
#include <string>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/CarryToTray.hpp"
#include "treatments/framework/families/LineTrace.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"
#include "treatments/framework/families/SlotPuzzle.hpp"

class Step_WCT2 : public TreatmentStep {
 public:
  Step_WCT2();

  // ---- Framework hooks ----
  void setVisibility() override;
  void SetHand() override;
  void startGlow() override;
  bool canPickUp() override { return !isNeedleAttach; }
  // The scissors at work: presses, moves and releases do nothing.
  bool canPress() override { return !isScissor && !busy1; }
  bool canMove() override { return !isScissor && !busy1; }
  bool canRelease() override { return !isScissor && !busy1; }
  void afterPick() override;
  void afterPress() override;
  void releaseWithNothingHeld() override;
  void afterLaughs() override;

  // ---- The patient ----
  // The pose clip the patient shows now, and a target in one of its body parts.
  std::shared_ptr<rt::Clip> incat() const;
  std::shared_ptr<rt::Clip> part(const std::string& path) const;
  void afterMeow();
  void afterNo();
  bool treated(const std::string& target) const { return flag("is" + target); }

  // ---- Injection ----
  void refuseInjection();
  void dropInjection();
  void checkHits();
  void afterTrace();
  void afterInjection();
  // ---- Needle remover ----
  void removeNeedle();
  void afterSpecialNeedle();
  void attachNeedleRemover();
  void dropNeedle();
  void needleBack();  // the carried needle put back in the paw (a put-back of the carry)
  // ---- Ice ----
  void iceRubbing();
  // ---- Ointment ----
  void afterBloodSpot(const std::string& currentSpot);
  // ---- Thread and the stitch close-up ----
  void dropThread();
  void applyStiches();
  void afterLastStitch();
  // ---- Bandage and scissors ----
  void applyBandage();
  void afterBandagePanel();
  void scissorsTray();
  void dropScissor();
  void afterScissor();
  // ---- Glue and the nail close-up ----
  void dropGlue();
  void joinNails();
  // ---- The close-up shared by the stitches and the nails ----
  void setZoomVisibility();
  void zoomOpened();
  void afterZoomPanel();
  // ---- Food ----
  void openFoodPanel();
  void giveCookie();
  void afterEat();

  // ---- Fields ----
  std::string currentZoomObject{};
  int noCount = 0;
  bool isNoPlay = false;
  bool busy1 = false;
  bool isScissor = false;
  bool isNeedleAttach = false;
  // Injection
  LineTrace trace;
  bool LineDraw = false;
  bool h1 = false;
  bool isInjectionActDone = false;
  // Needle remover
  CarryToTray carry;
  int needleCount = 0;
  std::string currentNeedle{};  // a name: the needle is looked up in the pose shown
  bool isNeedleRemoverActDone = false;
  // Ice
  int icespotrubTimer = 0;
  int icespotCount = 0;
  bool isIceActDone = false;
  // Ointment
  Rub cream;
  int spotCount = 0;
  bool isOintmentActDone = false;
  // Thread
  Overlay zoom;
  std::string zoomInner{};  // "stiches" or "nailcut": what the close-up opens on
  int lineCount = 0;
  std::string currentLine{};
  bool isThreadActDone = false;
  // Bandage and scissors
  Overlay bandagePanel;
  bool isBandageActDone = false;
  static inline std::string currentBandage{};  // class-wide: the bandage's frames read it
  bool isBandage = false;
  int bglowCount = 0;
  bool isTrayCome = false;
  bool isScissorActDone = false;
  // Nails
  SlotPuzzle nails;
  int nailCount = 0;
  bool isNailActDone = false;
  // Food
  Overlay foodPanel;

  // Counts of the steps.
  static constexpr int NEEDLE_COUNT = 5;
  static constexpr int ICE_SPOT_COUNT = 3;
  static constexpr int ICE_RUBS = 3;  // shared rubs that fade a swelling by half
  static constexpr int BLOOD_SPOT_COUNT = 5;
  static constexpr int CREAM_RUBS = 5;  // shared rubs that move a bleeding spot one stage on
  static constexpr int STITCHES = 4;
  static constexpr int NAIL_PIECES = 3;
  static constexpr int TRAY_WAIT = 5;  // loop passes after the colour panel before the scissors
  static constexpr int NO_PASSES = 3;  // passes of the "no" pose before the cat rests

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
  void park(const std::string& name);
  void catTo(const std::string& pose) { patientTo(pose); }
  std::shared_ptr<rt::Clip> inZoom(const std::string& path) const {
    return clip("zoomPanel." + path);
  }
  bool mainWorkDone() const {
    return isInjectionActDone && isNeedleRemoverActDone && isBandageActDone && isIceActDone &&
           isOintmentActDone;
  }
};
