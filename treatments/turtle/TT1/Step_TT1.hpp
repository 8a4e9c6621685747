#pragma once
// The turtle's shell-and-bones treatment's scene: the framework's scene with this treatment's
// settings, art, tools and tables (Step_TT1.cpp), and its own steps: the towel, the cotton, the
// shell puzzle and the injection (Step_TT1_shell.cpp), the x-ray, the bone puzzle, the bandages
// and the polisher (Step_TT1_bones.cpp), and the close-up they share (Step_TT1_zoom.cpp).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/BinFlight.hpp"
#include "treatments/framework/families/LineTrace.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"
#include "treatments/framework/families/SlotPuzzle.hpp"
#include "treatments/framework/families/XraySearch.hpp"

class Step_TT1 : public TreatmentStep {
 public:
  Step_TT1();

  // ---- Framework hooks ----
  void setInitState() override;
  void setVisibility() override;
  void SetHand() override;
  bool canPickUp() override { return !isScan; }
  bool holdsBack() const override { return isScan; }
  void afterPick() override;
  void afterPress() override;
  void afterPutBack() override;
  void afterStar() override;
  void afterLaughs() override;

  // ---- The patient ----
  // The pose clip of the present pose, and a part or target of it by path ("shell.d5").
  std::shared_ptr<rt::Clip> inturtle() const;
  std::shared_ptr<rt::Clip> part(const std::string& path) const;
  // The refusal's head shake, once a pass of the "no" pose.
  void afterNo();

  // ---- The towel, the cotton, the shell puzzle and the injection ----
  void afterSpotClean(const std::string& path);
  void afterScratchClean(const std::string& path);
  void dropMagnifier();
  void refuseSyringe();
  void dropInjection();
  void afterTrace();
  void afterInjection();

  // ---- The close-up ----
  void setZoomVisibility();
  void afterZoomPanel();
  std::shared_ptr<rt::Clip> zoom(const std::string& path) const;
  bool zoomShows(const std::string& subject) const;

  // ---- The x-ray, the bone puzzle, the bandages and the polisher ----
  void startScanning();
  void afterFound();
  void afterScan();
  void dropGauzeband();
  void applyBandage();
  void selectBandage(const std::string& color);
  void afterBandagePanel();
  void tapBandage(int n);
  void setBGlow();
  void lightNextBandage();
  void onMotionFinish();
  void afterPolished();
  void afterPolish();

  // ---- The towel and the cotton ----
  Rub towel;                   // one count over the seven dust spots
  Rub cotton;                  // one count over the five scratches
  std::array<bool, 8> isd{};   // d1..d7 cleared
  std::array<bool, 6> issr{};  // sr1..sr5 cleared
  int dustCount = 0;
  bool isTowelActDone = false;
  int scratchCount = 0;
  bool isCottonActDone = false;
  // ---- The close-up and its two puzzles ----
  Overlay zoomPanel;
  std::string zoomSubject{};  // "magnifier" or "gauzeband": the tool that opened the close-up
  std::string currentZoomObject{};
  SlotPuzzle shellPuzzle;
  int shellCount = 0;
  bool isMagnifierActDone = false;
  SlotPuzzle bonePuzzle;
  int boneCount = 0;
  bool isBoneActDone = false;
  // ---- The injection ----
  LineTrace trace;
  bool isInjectionActDone = false;
  bool isNoPlay = false;
  int noCount = 0;
  // ---- The x-ray ----
  XraySearch xray;
  bool isScan = false;
  // ---- The bandages ----
  Overlay bandagePanel;
  int bandageCount = 0;
  bool isBandageActDone = false;
  std::array<bool, 5> iswound{};            // 1..4
  std::array<std::string, 5> Cbandage{};    // the label each patient copy shows, 1..4
  std::array<bool, 5> clickbandage{};       // 1..4: may be tapped off
  int currentBandageNo = 0;                 // the bandage the open panel colours
  std::vector<std::string> BandageArray{};  // Step copies waiting to light up
  bool isBandage = false;                   // the bin phase
  int bglowCount = 0;
  int removebandageCount = 0;
  BinFlight bin{.onLanded = [this] { onMotionFinish(); }};
  // ---- The polisher ----
  Rub polisher;  // its tip over the four areas, each counted once
  bool isPolishDone = false;
  bool polishStarGiven = false;

  static constexpr int DUST_SPOTS = 7;
  static constexpr int SCRATCHES = 5;
  static constexpr int RUBS_PER_SPOT = 3;
  static constexpr int SHELL_PIECES = 4;
  static constexpr int BONES = 6;
  static constexpr int WOUNDS = 4;
  static constexpr int XRAY_MOVES = 10;
  static constexpr int SCAN_FRAMES = 30;
  static constexpr int BANDAGE_GLOW_FRAMES = 5;
  static constexpr int REFUSALS = 3;
  static constexpr int POLISH_AREAS = 4;
  static constexpr double PARKED_X = -1000;

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
};
