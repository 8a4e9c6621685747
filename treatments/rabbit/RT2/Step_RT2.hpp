#pragma once
// The teeth treatment's scene: the framework's scene with this treatment's settings, art, tools
// and tables, and its own steps: the injection, the teeth close-up with the magnifier, the
// carrot-piece remover and the cavity remover (Step_RT2_teeth.cpp), and the tooth-paste mixer,
// the brushing, the shower, the water remover and the polisher (Step_RT2_paste.cpp).

#include <array>
#include <memory>
#include <string>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/CarryToTray.hpp"
#include "treatments/framework/families/LineTrace.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"

class Step_RT2 : public TreatmentStep {
 public:
  Step_RT2();

  // ---- Framework hooks ----
  void setInitState() override;
  void afterCurtainOpen() override;
  void setVisibility() override;
  void SetHand() override;
  void afterPick() override;
  void afterPutBack() override;
  void releaseWithNothingHeld() override;
  void afterStar() override;
  void afterLaughs() override;
  void atShowLevelUp() override;

  // ---- The patient ----
  // The "no" pose's loop: after four passes the rabbit shakes again.
  void afterNo();
  // The mouth of the pose shown (rabbit.inrabbit.mouth), or none.
  std::shared_ptr<rt::Clip> mouth(const std::string& part = {}) const;
  // A part of the open close-up's teeth (zoomPanel.inzoompanel), or none.
  std::shared_ptr<rt::Clip> zoomTeeth(const std::string& part) const;
  // A part of the open mixer (brushMiniGame.inMini), or none.
  std::shared_ptr<rt::Clip> mini(const std::string& part) const;

  // ---- The injection ----
  void refuseInjection();
  void dropInjection();
  void afterTrace();
  void afterInjection();

  // ---- The teeth close-up ----
  // Opens it for a tool ("magnifier", "needleremover", "cavityremover", "brush").
  void openZoom(const std::string& subject);
  void setZoomVisibility();
  void checkZoom();
  void setGlowArray();
  void afterZoomPanel();
  void dropMagnifier();
  void tapGerm(const std::string& germ);
  void dropNeedleremover();
  void removeCarrot();
  // The close-up's remover back on the pointer (empty, or showing the piece it carries);
  // nothing once the treatment is over (the framework hangs nothing on the pointer then).
  void attachNeedleRemover1();
  void afterCarrotInTray();
  void afterTrayGone();
  void dropCavityRemover();
  void afterCavities();

  // ---- Tooth paste, brushing, shower, water, polish ----
  void pressBrush();
  void openMixer();
  void mixerOpened();
  void dropFruits();
  void afterSecondFruit();
  void startMixer();
  void afterMixing();
  void pourPaste();
  void afterTube();
  void afterbrushMiniGame();
  void startBrushing();
  void afterBrushing();
  void afterShower();
  void removeWater();
  void afterWaterRemove();
  void afterPolish();

  // ---- Fields of the injection ----
  bool isInjectionActDone = false;
  bool isNoPlay = false;
  int noCount = 0;
  LineTrace trace;  // the swipe from h1 to h2 once the syringe is in place
  // ---- The teeth close-up ----
  Overlay zoom;
  std::string currentZoomObject{};
  bool isMagnifierActDone = false;
  bool isNeedleActDone = false;
  bool isCavityActDone = false;
  int germCount = 0;
  int carrotCount = 0;
  int cavityCount = 0;
  std::string currentCarrot{};  // the piece on the remover ("c3")
  std::string carrotLabel{};    // its colour ("orange", "green")
  CarryToTray carrotTray;
  Rub cavities;  // one rub count over all eight cavities
  // ---- Tooth paste and the last four tools ----
  Overlay mixerGame;
  bool isToothPasteDone = false;
  std::string fruit1{};
  std::string fruit2{};
  bool isBrushActDone = false;
  Rub brushing;  // the brush over the six areas grows the six foams of the close-up
  int foamCount = 0;
  Rub shower;  // the shower washes the six foams off the mouth
  int showerCount = 0;
  bool isPolisherActDone = false;
  Rub polish;  // the polisher touches each of the six areas once
  std::array<bool, 6> p{};
  // What the mouth shows, kept here so that a new pose's mouth shows it too.
  std::array<bool, 6> washed{};
  bool waterIn = false;
  bool waterRemoving = false;
  bool waterGone = false;
  bool teethClean = false;

  static constexpr int GERMS = 7;
  static constexpr int PIECES = 5;
  static constexpr int CAVITIES = 8;
  static constexpr int FOAMS = 6;
  static constexpr int NO_PASSES = 4;
  static constexpr int CAVITY_RUBS = 5;
  static constexpr int BRUSH_RUBS = 2;
  static constexpr int FOAM_FRAMES_PER_STEP = 5;
  static constexpr int SHOWER_RUBS = 3;
  static constexpr double PARKED_X = -1000;
  static constexpr double GONE_X = -5000;

 private:
  std::string keptHand_{};  // the hint on Start or Pour, kept over a fruit put back
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
  void showIcon(const std::string& icon);
};
