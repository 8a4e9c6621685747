#pragma once
// The parrot's wing-and-wounds treatment's scene: the framework's scene with this treatment's
// settings, art, tools and tables (Step_PT2.cpp), and its own steps: the ice, the spray, the
// ointment and the injection (Step_PT2_rubs.cpp), the saline drip and the food
// (Step_PT2_drip.cpp), the wing clip and the bandages (Step_PT2_wing.cpp).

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

class Step_PT2 : public TreatmentStep {
 public:
  Step_PT2();

  // ---- Framework hooks ----
  void setInitState() override;
  void beforeStar() override;
  void setVisibility() override;
  void afterPress() override;
  void releaseWithNothingHeld() override;
  void afterPutBack() override;
  void afterLaughs() override;

  // ---- The patient ----
  std::shared_ptr<rt::Clip> inparrot() const;
  std::shared_ptr<rt::Clip> part(const std::string& path) const;  // "wing.wound1", "body.g2"
  // The loop's parrot sounds: the squeak only while it sings, the laugh only while happy.
  void stopParrotSounds();

  // ---- The ice, the spray, the ointment and the injection ----
  void afterIce(const std::string& wound);
  void afterBugDrop(const std::string& germ);
  void creamStep(const std::string& scratch);
  void dropInjection();
  void afterTrace();
  void afterInjection();

  // ---- The saline drip ----
  void dropSaline();
  void attachSaline();
  void supplySaline();
  void afterZoomPanel();

  // ---- The food ----
  void openFood();
  void selectFood(const std::string& item);
  void giveCherry();
  void afterCherryEat();

  // ---- The wing clip ----
  void dropClip();
  void hideWingSlots();
  void wingPanelOpened();
  void showSlotPreview(const std::string& slot);
  void slotShows(const std::string& slot, double alpha);
  void afterWingPanel();
  void dropClip1();
  void clipRemovalHint();  // the loop: every tenth frame the hand shows the clip to take off
  void takeClipOff();
  void putClipBack();  // the clip on the finger goes back on the wing (the back key, the exit)
  void dropClipInDustbin();
  void afterClipDropInDustbin();

  // ---- The bandages ----
  void applyBandage();
  void selectBandage(const std::string& color);
  void afterBandagePanel();
  void tapBandage(int n);
  void lightNextBandage();  // the loop: every fifth frame the next bandage glows
  void onMotionFinish();

  // ---- Fields ----
  bool isWait = true;  // the patient reaction runs
  std::string currentZoomObject{};
  // The ice
  Rub ice;
  int spotCount = 0;
  std::array<bool, 3> iswound{};  // 1..2
  bool isIceActDone = false;
  // The spray
  Rub bugspray;
  int bugCount = 0;
  std::array<bool, 5> isg{};        // 1..4
  std::array<bool, 5> germDying{};  // 1..4: sprayed away, dying
  bool isBugActDone = false;
  // The ointment
  Rub ointment;
  int scratchCount = 0;
  std::array<bool, 4> isscr{};       // 1..3
  std::array<double, 4> scrAlpha{};  // 1..3: how far each scratch has faded
  bool isCreamActDone = false;
  // The injection
  LineTrace trace;
  bool isInjectionActDone = false;
  // The saline drip
  Overlay zoomPanel;
  bool isSalineActDone = false;
  bool isSupply = false;
  int lineCounter = 0;  // the drip line's arrows passed in order
  // The food
  Overlay foodPanel;
  std::string foodName{};
  // The wing clip
  Overlay wingPanel;
  SlotPuzzle wingPuzzle;
  int wingCount = 0;
  bool isWingActDone = false;
  bool isClipActDone = false;
  bool isClip = false;
  bool isClipRemoved = false;
  int cglowCount = 0;
  // The bandages, by number: 1 on the wing, 2 on the body
  Overlay bandagePanel;
  int bandageCount = 0;
  int removebandageCount = 0;
  std::array<bool, 3> isbandage{};
  std::array<std::string, 3> Cbandage{"", "blank", "blank"};
  std::array<bool, 3> clickbandage{};
  bool isBandage = false;
  bool isBandageActDone = false;
  int currentBandage = 0;           // the bandage the colour panel paints
  std::vector<int> BandageArray{};  // in the order they were put on, waiting to glow
  int bglowCount = 0;
  BinFlight bin{.raise = false, .onLanded = [this] { onMotionFinish(); }};

  static constexpr int WOUNDS = 2;
  static constexpr int GERMS = 4;
  static constexpr int SCRATCHES = 3;
  static constexpr int RUBS_PER_STEP = 3;
  static constexpr double FADE_STEP = 0.3;
  static constexpr int MARKS = 4;
  static constexpr int FEATHERS = 3;
  static constexpr int CLIP_HINT_FRAMES = 10;
  static constexpr int BANDAGE_GLOW_FRAMES = 5;
  static constexpr double PARKED_X = -1000;

  // Where each numbered target lies in the present pose.
  static std::string wound(int n);    // "wing.wound1", "body.wound2"
  static std::string bandage(int n);  // "wing.bandage1", "body.bandage2"
  static std::string scratch(int n);  // "mouth.scr1", "body.scr2", "leg.scr3"

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
};
