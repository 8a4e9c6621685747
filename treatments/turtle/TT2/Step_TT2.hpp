#pragma once
// The turtle's thorns-glass-and-stitches treatment's scene: the framework's scene with this
// treatment's settings, art, tools and tables (Step_TT2.cpp), and its own steps: the towel and
// the two pairs of tweezers that carry the thorns and the splinters to the tray
// (Step_TT2_tweezers.cpp), the spray, the lotion and the stitch close-up (Step_TT2_wounds.cpp),
// the bandages with their bin and the capsule (Step_TT2_bandages.cpp).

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

// One pair of tweezers and what it takes out: the thorns or the splinters. Both carry their
// item to the same tray; the table of differences is in their two rows (Step_TT2.cpp).
struct Tweezers {
  std::string icon{};       // "needleremover"
  std::string item{};       // the items' name before their number: "n", "gl"
  int items = 0;            // 4 thorns, 5 splinters
  std::string scream{};     // the patient's cry at a pick
  std::string trayLabel{};  // the tray's slots for these items: "needle", "glass"
  bool pickStopsPrompt = false;
  bool pickTakesGlowOff = false;  // the bandages' glow comes off at a pick
  std::vector<std::string> unlocks{};
  CarryToTray carry{};

  bool attached = false;  // an item was picked and the tray has not slid out yet
  int current = 0;        // the item being carried, 1..items
  int count = 0;          // items dropped into the tray
  bool done = false;
  std::array<bool, 6> picked{};  // by number: the item is out of the turtle

  std::string loaded() const { return icon + "1"; }  // the picture of the loaded tweezers
  std::string twin() const { return "D" + icon; }
  std::string loadedTwin() const { return "D" + loaded(); }
};

// The path from the scene of the tweezers' item i (from 1) on the turtle's present pose.
std::string itemPath(const Tweezers& t, int i);

class Step_TT2 : public TreatmentStep {
 public:
  Step_TT2();

  // ---- Framework hooks ----
  void setInitState() override;
  void afterCurtainOpen() override;
  void setVisibility() override;
  bool canPickUp() override { return !thorns.attached && !splinters.attached; }
  void afterPick() override;
  void afterPress() override;
  void afterStar() override;
  void afterLaughs() override;

  // ---- The patient ----
  std::shared_ptr<rt::Clip> part(const std::string& path) const;  // "shell.cut1"
  static std::string onTurtle(const std::string& path) { return "turtle.inturtle." + path; }
  rt::Point pointerInScene() const;

  // ---- The towel and the tweezers ----
  void afterSpotClean(const std::string& path);
  void pickWith(Tweezers& t);
  void attachLoaded(Tweezers& t);
  void afterInTray(Tweezers& t);
  void attachEmpty(Tweezers& t);
  void afterTrayOut();

  // ---- The spray, the lotion and the stitches ----
  void fade(Rub& salve, const std::string& path);
  void afterSalved(const std::string& path);
  void dropThread();
  void applyStiches();
  void onStitched(int line);
  void afterBigcut();
  void afterStich();
  void afterZoomPanel();
  void darkenLitLine();

  // ---- The bandages and the capsule ----
  void applyBandage();
  void selectBandage(const std::string& color);
  void afterBandagePanel();
  void tapBandage(int n);
  void removeBandage(int n);
  void lightNextBandage();
  void setBGlow();
  void removeBGlow();
  void onMotionFinish();
  void giveCapsule();
  void afterEatCapsuleNew();
  void afterEatCapsule();

  // ---- The towel ----
  Rub towel;  // one count over the eleven dust spots, three moves a spot
  std::array<bool, 12> isd{};
  int dustCount = 0;
  bool isTowelActDone = false;
  // ---- The tweezers ----
  Tweezers thorns;
  Tweezers splinters;
  // ---- The spray and the lotion: each spot fades in two steps ----
  Rub spray;   // the scrapes glbsp1, glbsp2
  Rub lotion;  // the sores bsp1..bsp4
  std::array<bool, 3> isglbsp{};
  std::array<bool, 5> isbsp{};
  int glassspotCount = 0;
  int spotCount = 0;
  bool isSprayActDone = false;
  bool isLotionActDone = false;
  // ---- The stitches ----
  Overlay zoomPanel;
  LineTrace stitches;
  std::string currentZoomObject{};
  int currentCut = 0;   // the cut whose close-up is open
  int currentLine = 0;  // the line last lit
  int lineCount = 0;
  int cutCount = 0;
  std::array<bool, 4> iscut{};
  bool isThreadActDone = false;
  // ---- The bandages ----
  Overlay bandagePanel;
  int bandageCount = 0;
  int removebandageCount = 0;
  int currentBandage = 0;                 // the cut number of the bandage the open panel colours
  std::array<std::string, 4> Cbandage{};  // the label each shell bandage shows, by number
  std::array<bool, 4> isbandage{};
  std::vector<int> BandageArray{};  // bandages put on, by number, not yet made removable
  bool isBandage = false;           // the bandages glow and are made removable
  std::array<bool, 4> clickbandage{};
  BinFlight bin{.onLanded = [this] { onMotionFinish(); }};
  bool isBandageActDone = false;

  static constexpr int DUST_SPOTS = 11;
  static constexpr int TOWEL_MOVES = 3;
  static constexpr int THORNS = 4;
  static constexpr int SPLINTERS = 5;
  static constexpr int SCRAPES = 2;
  static constexpr int SORES = 4;
  static constexpr int SALVE_MOVES = 6;  // counted moves that fade a spot by half
  static constexpr int CUTS = 3;
  static constexpr int LINES = 4;
  static constexpr double PARKED_X = -1000;

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
};
