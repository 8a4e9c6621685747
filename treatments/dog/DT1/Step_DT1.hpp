#pragma once
// The dog's wounds-germs-and-dinner treatment's scene: the framework's scene with this
// treatment's settings, art, tools and tables (Step_DT1.cpp), and its own steps: the magnifier,
// the ice, the ointment and the injection (Step_DT1_wounds.cpp), the spray and the tweezers on
// the germs (Step_DT1_germs.cpp), the bandages and the bin (Step_DT1_bandages.cpp), and the
// food with its cooking game (Step_DT1_food.cpp).
//
// The dog's spots (wounds, scratches, germs, cuts) lie on the scene over the dog, not inside its
// poses: what a rub has done stays where it is whichever pose the dog shows.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "treatments/framework/SceneOf.hpp"
#include "treatments/framework/TreatmentStep.hpp"
#include "treatments/framework/families/BinFlight.hpp"
#include "treatments/framework/families/CarryToTray.hpp"
#include "treatments/framework/families/Cooking.hpp"
#include "treatments/framework/families/LineTrace.hpp"
#include "treatments/framework/families/Overlay.hpp"
#include "treatments/framework/families/Rub.hpp"

class Step_DT1 : public TreatmentStep {
 public:
  Step_DT1();

  // ---- Framework hooks ----
  void setInitState() override;
  void setVisibility() override;
  void afterPick() override;
  void afterPress() override;
  void afterStar() override;
  void afterLaughs() override;
  void afterPutBack() override;
  void releaseWithNothingHeld() override { trace.release(); }

  // ---- The dog ----
  // The small star over a child of the scene.
  void burstAt(const std::string& path) {
    if (auto at = child(path)) TreatmentStep::burstAt(*at);
  }
  void laugh(const std::string& pose = "happy", const std::string& cue = "laugh");
  // The end of the "wait" pose: every tool icon hidden by a step shows again.
  void appearPannelItem();
  void dogReaction();
  // A tool at work: the idle prompt and the dog's idle reaction wait until the next star.
  void toolAtWork();
  int expCount = 0;
  bool isWait = true;  // the dog's idle reaction counts

  // ---- The magnifier, the ice, the ointment, the injection ----
  void dropMagnifier();
  void afterZoomPanel();
  void afterIce(const std::string& wound);
  void afterIceAll();
  void afterCream(const std::string& scratch);
  void afterCreamAll();
  void dropInjection();
  void afterTrace();
  void afterInjection();

  // ---- The germs ----
  void afterGermOut();
  bool pickGerm();
  void afterGermInTray();

  // ---- The bandages ----
  void applyBandage();
  void selectBandage(const std::string& color);
  void afterBandagePanel();
  void tapBandage(int n);
  void lightNextBandage();
  void setBGlow();
  void onMotionFinish();

  // ---- The food and the cooking game ----
  void selectFood(const std::string& item);
  void rewindCooking();
  void afterIngredient(const std::string& twin);
  void cookTick();
  void dropTong();
  void afterFoodOutOfPan();
  void attachTong();
  void dropChickenTong();
  void afterChickenMiniGame();
  void giveChicken();
  void afterEat();

  // ---- State ----
  Overlay zoomPanel;
  bool isMagnifierActDone = false;

  Rub ice;
  bool isIceActDone = false;
  std::array<bool, 4> iswound{};  // 1..3

  Rub ointment;
  bool isCreamActDone = false;
  std::array<bool, 5> isscratch{};  // 1..4
  int scratchCount = 0;

  LineTrace trace;
  bool isInjectionActDone = false;

  Rub spray;
  bool isSprayActDone = false;
  CarryToTray tweezers;
  bool isNeedleAttach = false;
  std::array<bool, 7> germTaken{};  // 1..6: carried off the dog
  int germsInTray = 0;
  bool isNeedleRemoverActDone = false;

  Overlay bandagePanel;
  std::array<std::string, 5> Cbandage{};  // the label each bandage shows, 1..4
  std::array<bool, 5> clickbandage{};     // 1..4: may be tapped off
  std::array<bool, 5> iscut{};            // 1..4: bandaged (and healed once binned)
  int bandageCount = 0;
  int currentBandageNo = 0;
  std::vector<std::string> BandageArray{};  // bandages waiting to light up
  bool isBandage = false;                   // the removal phase
  int bglowCount = 0;
  int removebandageCount = 0;
  // The tapped bandage itself flies from where it is into the bin, which does not open.
  BinFlight bin{.bins = {}, .landing = "dustbin", .fromFinger = false, .onLanded = [this] {
                  onMotionFinish();
                }};
  bool isBandageActDone = false;  // all four on and the removal begun

  Overlay foodPanel;
  Overlay chickenMiniGame;
  Cooking pan;
  std::string foodName{};
  bool isStartCook = false;
  int cookTimer = 0;
  int tempTime = COOK_STEPS;
  bool isCooked = false;
  int eatCount = 0;
  bool isFoodActDone = false;

  static constexpr int WOUNDS = 3;
  static constexpr int SCRATCHES = 4;
  static constexpr int GERMS = 6;
  static constexpr int CUTS = 4;
  static constexpr int RUBS_PER_STEP = 3;
  static constexpr int SPRAYS_PER_GERM = 3;
  static constexpr int BANDAGE_GLOW_FRAMES = 5;
  static constexpr int COOK_STEPS = 10;
  static constexpr int COOK_STEP_FRAMES = 2;
  static constexpr int EATS = 2;
  static constexpr double PARKED_X = -1000;

 private:
  void placeArt();
  void listTools();
  void listOverlays();
  void listTables();
};
