#pragma once
// The dog's ear treatment's scene: the framework's scene with this treatment's settings, art,
// tools and tables (Step_DT2.cpp), and its own steps: the tweezers carrying the germs, the
// magnifier, the wax remover, the ointment, the water remover, the stars and the dog's turn-back
// (Step_DT2_ear.cpp); the earbud maze and the bouncing bacteria (Step_DT2_games.cpp); the
// ear-drop mixing, the dropper and the music-toy finale (Step_DT2_finale.cpp).
//
// Every pose of the dog brings its own copy of the ear, so the scene keeps the ear's state in
// its own fields and lays it on again at each pose (setVisibility).

#include <array>
#include <memory>
#include <string>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/CarryToTray.hpp"
#include "treatments/framework/families/Dropper.hpp"
#include "treatments/framework/families/MixingGlass.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"

class Step_DT2 : public TreatmentStep, public MixingGlassOwner {
 public:
  Step_DT2();
  MixingGlass& mixingGlass() override { return glass; }

  // ---- Framework hooks ----
  void setInitState() override;
  void afterCurtainOpen() override;
  void setVisibility() override;
  void startGlow() override;
  bool canPickUp() override { return !isNeedleAttach; }
  void beforeStar() override { promptOn(); }
  void afterStar() override;
  void afterLaughs() override;
  void afterPress() override;
  void releaseWithNothingHeld() override;
  void atShowLevelUp() override;

  // ---- The dog ----
  std::shared_ptr<rt::Clip> ear(const std::string& path) const;  // "ear1.wax", "ear2.germ4"
  void dogReaction();
  // The laugh pose has passed its frame 7.
  void laughPassed();
  void afterDogReturn();
  // The small star over the centre of what was treated (the ear's parts are drawn off their
  // origins), the hands kept over it.
  void burstOver(const rt::DisplayObject& spot) {
    burstAt(spot, {.atBoundsCentre = true, .raiseHands = true});
  }

  // ---- The tweezers and the germs ----
  void removeGerms();
  void attachNeedleRemover();
  void attachNeedleRemover1();
  void afterGermInTray();
  void germFellInTray();  // the germ's fall in the tray has ended
  void trayLeft();        // the tray has gone

  // ---- The magnifier, the wax, the ointment, the water ----
  void dropMagnifier();
  void afterWax();
  void afterScratch(const std::string& scratch);
  void afterCream();
  void startSuction();
  void afterWaterRemove();

  // ---- The earbud maze ----
  void openMaze();
  void zoomedIn();  // the zoom clip's frame 4
  void setEarbud();
  void pressEarbud();
  void chkCollision();
  void chkObjectCollision();
  void reset();
  // ---- The bouncing bacteria ----
  void openBacteria();
  void setBacteria();
  void moveBacteria();
  void killBacteria();
  // ---- Both games ----
  void closeMiniGame();  // the close button and the back key
  void setMiniGameVisibility();
  void afterMiniGame();

  // ---- The ear drops and the finale ----
  void openDropPanel();
  void dropPanelOpened();
  void stopMixing();  // the panel closed early: the glass stops where it is
  void afterdropPanel();
  void afterDrop();  // the falling drop has landed
  void afterEarDrops();
  void openToyPanel();
  void selectMusicItem(const std::string& name);
  void dropHeadphone();

  // ---- State ----
  std::string currentZoomObject{};
  bool isWait = true;  // the dog's idle reaction runs
  int expCount = 0;    // one step counter for both reaction cycles
  bool dogPosChange = false;

  // Tweezers and germs
  CarryToTray tweezers;
  std::array<bool, 6> isgerm{};  // 1..5
  int germCount = 0;
  std::string currentGerm{};
  bool isNeedleAttach = false;
  bool isNeedleRemoverActDone = false;
  // Magnifier, wax, ointment, water
  bool isMagnifierActDone = false;
  Rub wax;
  bool isWaxActDone = false;
  Rub ointment;
  std::array<bool, 5> isscratch{};  // 1..4
  int scratchCount = 0;
  bool isCreamActDone = false;
  Rub waterRemover;
  bool waterSucking = false;  // the suction runs: the dog holds its pose meanwhile
  bool isWaterRemoverActDone = false;
  // The earbud maze
  Overlay miniGame;
  bool isEarbudActDone = false;
  int dustCount = 0;
  std::array<bool, 8> isdust{};  // 1..7
  bool isDragStart = false;
  // The bouncing bacteria
  bool isInjectionActDone = false;
  int bactCount = 0;
  struct Speed {
    double prevX = 0;
    double prevY = 0;
  };
  std::array<Speed, 10> bactSpeed{};  // 1..9
  double bounce = -1;
  // The ear drops
  Overlay dropPanel;
  MixingGlass glass;
  Dropper earDrops;
  bool isDropReady = false;
  bool isEarDropActDone = false;
  // The music toy
  Overlay foodPanel;
  std::string foodName = "null";

  static constexpr int GERMS = 5;
  static constexpr int WAX_MOVES_PER_FRAME = 5;
  static constexpr int CREAM_MOVES = 3;
  static constexpr int SCRATCHES = 4;
  static constexpr int WATER_MOVES = 3;
  static constexpr int DUST = 7;
  static constexpr int BACTERIA = 9;
  static constexpr int DROPS = 3;
  static constexpr int TURN_BACK_STAR = 7;
  static constexpr double PARKED_X = -1000;
  struct Box {
    double left, right, top, bottom, halfWidth, halfHeight;
  };
  static constexpr Box bounceBox{130, 650, 128, 370, 40, 22};
  static constexpr rt::Point earbudStart{214.15, 191.95};
  static constexpr std::array<rt::Point, 10> bactPosArray{{{0, 0},
                                                           {213.7, 162.85},
                                                           {196.9, 338.85},
                                                           {287.3, 262.05},
                                                           {377.7, 191.65},
                                                           {354.5, 354.85},
                                                           {476.1, 273.25},
                                                           {513.7, 159.65},
                                                           {546.5, 354.85},
                                                           {629.7, 239.65}}};

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
  void move(rt::Clip& bacterium, Speed& speed);
};
