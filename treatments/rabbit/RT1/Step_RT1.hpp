#pragma once
// The dusty rabbit's scene: the framework's scene with this treatment's settings, art, tools and
// tables, and its own steps: the towel, the cotton, the powder and the thorns on the body
// (Step_RT1_body.cpp), the bandages and the spray (Step_RT1_care.cpp), and the close-up of
// the nails and the injection (Step_RT1_zoom.cpp).
//
// Every pose of the rabbit is a picture of its own with fresh copies of the targets, so the
// scene keeps targets by name and their truth in its done flags: a target is looked up in the
// pose that shows whenever it is needed, and setVisibility puts the done work back on it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/BinFlight.hpp"
#include "treatments/framework/families/CarryToTray.hpp"
#include "treatments/framework/families/LineTrace.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"

class Step_RT1 : public TreatmentStep {
 public:
  Step_RT1();

  // ---- Framework hooks ----
  void setInitState() override;
  void afterCurtainOpen() override;
  void setVisibility() override;
  void SetHand() override;
  void afterPick() override;
  void afterPress() override;
  void afterPutBack() override;
  void releaseWithNothingHeld() override;
  bool canPickUp() override { return !isNeedleAttach; }
  void afterStar() override;
  void afterLaughs() override;

  // The scene's state, by the name this treatment gives it.
  std::string& GameState_RT1 = GameState_T;

  // ---- The patient ----
  // A target of the pose that shows, by name ("d1", "scr3", "sp2", "n8", "w4", "b4"), or none.
  std::shared_ptr<rt::Clip> target(const std::string& name) const;
  std::string targetPath(const std::string& name) const;
  void laugh();  // the cue and the pose of a finished step

  // ---- Towel, cotton, powder, thorns ----
  void dustWiped(const std::string& path);
  void cottonCounted();
  void scratchHealed(const std::string& path);
  void applyPowder();
  void afterPowder();
  void attachPowder();
  void removeNeedle();
  void dropNeedle();
  void needleInTray();
  void afterNeedleDrop();  // the tray's thorn lies in it: the tray leaves
  void afterTrayGone();    // the tray is out of view: the next thorn may be pulled

  // ---- Bandages and spray ----
  void applyBandage();
  void selectBandage(const std::string& color);
  void afterBandagePanel();
  void setBGlow();
  void tapBandage(int n);
  void onMotionFinish();
  void openSprayPanel();
  void applySpray();

  // ---- The close-up ----
  void dropCutter();
  void dropSyringe();
  void zoomToTool();    // the close-up's frame 2: to the picture of its tool
  void nailZoomOpen();  // its "nailcutter" frame (setGlowArray)
  void injectionZoomOpen();
  void nailCutting();
  void afterNailCut();
  void checkHits();
  void afterInjection();
  void afterZoomPanel();

  // ---- Fields of the towel, cotton, powder and thorns ----
  Rub towel;   // shared over the nine dust spots, a spot every third counted move
  Rub cotton;  // shared over the six scratches, a scratch every fifth counted move
  int dustCount = 0;
  int scratchCount = 0;
  bool isCottonActDone = false;
  int spotCount = 0;
  std::string spotName{};
  CarryToTray thorns;
  int needleCount = 0;
  bool isNeedleAttach = false;
  std::string currentNeedle{};
  bool isNeedleRemoverActDone = false;
  std::vector<std::string> needleArray{};   // the thorns still stuck, by name
  std::vector<std::string> needleArray1{};  // their hit areas, by name

  // ---- Fields of the bandages, nails, injection and spray ----
  Overlay bandagePanel;
  Overlay sprayPanel;
  Overlay zoom;
  LineTrace trace;
  int bandageCount = 0;
  int removebandageCount = 0;
  std::string currentBandage{};
  std::array<std::string, 5> Cb = {"null", "null", "null", "null", "null"};
  bool isBandage = false;
  std::array<bool, 5> clickb{};
  // The copies lie between the two parts of the bin: the bandage drops in behind its front.
  BinFlight bin{.raise = false, .burst = false, .onLanded = [this] { onMotionFinish(); }};
  int nailCount = 0;
  bool isNailCuttingDone = false;
  bool LineDraw = false;
  bool isInjectionActDone = false;
  std::array<bool, 5> hf{};
  std::string currentZoomObject{};

  // The done flags, "is" + the target's name.
  bool done(const std::string& target) const { return flag("is" + target); }

  struct Statics {
    Statics() {}              // lets `statics` below take the start values written here
    std::string sprayName{};  // the spray chosen last in this run; none before the first choice
  };
  static inline Statics statics;

  static constexpr int CURTAIN_OPEN = 6;  // the opening curtain's last frame
  static constexpr int DUST_SPOTS = 9;
  static constexpr int DUST_MOVES = 3;
  static constexpr int SCRATCHES = 6;
  static constexpr int SCRATCH_MOVES = 5;
  static constexpr int SORE_SPOTS = 7;
  static constexpr int THORNS = 8;
  static constexpr int WOUNDS = 5;
  static constexpr int NAILS = 6;
  static constexpr int SPRAY_AREAS = 5;
  static constexpr double PARKED_X = -1000;

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
  // A step has used the held twin: it is parked, the hint hand and the glow cue end.
  void parkTwin();
  // The small star burst where a target has been treated.
  void starAt(const rt::DisplayObject& where);
  std::shared_ptr<rt::Clip> inZoom(const std::string& path) const;
};
