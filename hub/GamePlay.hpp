#pragma once
// The clinic hub's document class: the module "GamePlay". It keeps the clinic's state (the
// class-wide `statics` and the fields below, saved in the store object "420"), shows one hub
// screen at a time behind its curtain, sends a patient up in the lift to a treatment module
// and takes it back, goes home to the title menu and starts again after a reset.
//
// Screens, floor clips and heroine figures reach the hub as an owner (ownerAs<GamePlay>(n))
// for its operations, and its class-wide state directly: GamePlay::statics.currentDress.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hub/ByKey.hpp"
#include "rt/event.hpp"
#include "rt/services.hpp"
#include "rt/store.hpp"
#include "shell/LoadedModule.hpp"
#include "shell/PetResults.hpp"

class SoundController_GamePlay;
class Step_GamePlay;
class LiftScreen_GamePlay;
class Dressup_GamePlay;
class NewDay_GamePlay;
class UpgradeScreen_GamePlay;
class CurtainScreen_GamePlay;

namespace hub {
// The pets, in the order the hub goes through them (the saved game's order too).
using ::PET_KEYS;
// The clinic improvements, in the order of their heart bands.
inline constexpr std::array<std::string_view, 11> IMPROVEMENT_KEYS{
    "dustbin", "snow", "mobile", "burger", "horse", "salinebottle",
    "phone",   "ac",   "rain",   "floor",  "chair"};
// The improvements whose star plays on the floor, in their first order.
inline const std::vector<std::string> FIRST_UPGRADE_ARRAY{
    "dustbin", "mobile", "burger", "horse", "salinebottle", "phone", "ac", "floor", "chair"};
// The saved game's object name on the device.
inline constexpr std::string_view SAVE_NAME = "420";
}  // namespace hub

class GamePlay : public LoadedModule {
 public:
  // One pet's day: patient<pet>Treatment, patient<pet>Present, patient<pet>orderRecieved
  // (stored) and patient<pet>happy (not stored).
  struct PatientRecord {
    rt::OptionalText
        Treatment;  // "treatment1", "treatment2"; no text until seated ("null" after a reset)
    bool Present = false;        // seated today
    bool orderRecieved = false;  // came back cured today
    bool happy = false;          // came back cured, its heart reward not yet played
    friend bool operator==(const PatientRecord&, const PatientRecord&) = default;
  };
  using PatientRecords = ByKey<PatientRecord, hub::PET_KEYS>;
  using ImprovementFlags = ByKey<bool, hub::IMPROVEMENT_KEYS>;

  // ---- Class-wide: kept for the whole run, across hub instances ----
  struct Statics {
    Statics() {}  // lets `statics` below take the start values written here

    // The clinic (stored)
    int currentLevel = 1;     // 1..31, one level a day
    int heartCollected = 0;   // hearts earned in all
    int currentBarFrame = 0;  // the HUD's heart bar frame; 0 stands for its first frame
    int attendedPatient = 0;  // cured today
    int maxPatients = 0;      // today's target
    int totalPatients = 0;    // today's patients not yet cured or sent home
    bool targetCompleted = false;
    bool isAllAttended = false;
    bool isGameStart = false;        // the first game's welcome has played
    bool isAllObjectAppear = false;  // level 8 reached: every level prop shows
    bool startDressupTutorial = false;
    std::string currentDress = "null";  // "docDress1".."docDress10", "fancyDress1".."fancyDress10"
    std::string currentCap = "null";    // "cap1".."cap10"
    std::string currentMask = "null";   // "mask1".."mask10"
    std::string currentTool = "null";   // "tool1".."tool10"
    std::string prevDress = "defaultDress";
    std::string prevCap = "null";
    std::string prevMask = "null";
    std::string prevTool = "null";
    rt::DateTime currentDate{};     // the clinic's day; the first hub opening of a run takes "now"
    rt::DateTime currentCalDate{};  // the desk calendar's day; likewise
    bool is2up = false, is3up = false, is4up = false, is5up = false, is6up = false, is7up = false,
         is8up = false;
    PatientRecords patient;  // patient["ycat"].happy ...

    // The day (not stored)
    std::string currentTreatment = "null";  // the module key sent up in the lift, "ycattreatment1"
    bool isNewDay = false;
    bool isAllGone = false;

    // The screen manager (not stored)
    bool isPopUp = false;
    bool isDressUpScreen = false;  // the one-shot screen flags, read at the curtain's close
    bool isGamePlayScreen = false;
    bool isTreatmentScreen = false;
    bool isUpgradeScreen = false;
    bool isUpgradeScreenOn = false;
    bool soundOff = false;  // the hub's switches (true = off)
    bool musicOff = false;
    bool Paused = false;                                        // never set by the hub itself
    std::shared_ptr<SoundController_GamePlay> soundController;  // made anew by every Main

    // The two dates have taken the moment of the run's first hub opening.
    bool datesTaken = false;
  };
  static inline Statics statics;

  // ---- This hub instance ----
  std::string GameState_Lobby =
      "menu";  // "menu", "lift", "dressUp", "daynight", "upgradeScreen", "pause"
  std::weak_ptr<rt::Clip>
      currentVezu;  // the floor figure shown (tolly1 or tolly2); never read back from the save
  int currentVezuPos = 0;                        // 0 at the desk, 1 by the pets
  std::vector<std::string> currentPatientArray;  // always empty; its presence marks a saved game
  std::vector<int> currentPosNoArray;            // seats 1..8 of today's patients, in arrival order
  std::vector<double> currentPosArray;           // x and y of each of those seats
  bool isClockMode = false;  // always false; the shell's isClockMode is the real one
  int maxLevel = 31;
  // Patients a level brings, by level; index 0 holds 0.
  std::array<int, 32> patientArray{0, 1, 2, 3, 4, 4, 4, 3, 4, 3, 3, 4, 4, 4, 4, 4,
                                   4, 5, 4, 3, 3, 4, 4, 3, 4, 3, 4, 4, 4, 3, 3, 4};
  ImprovementFlags isFreePer;  // isFreePer["dustbin"]: earned with hearts
  ImprovementFlags
      isPlay;  // isPlay["dustbin"]: its unlock animation has played (snow, rain not stored)
  bool isRateChk1 = false, isRateChk2 = false, isRateChk3 = false, isRateChk4 = false,
       isRateChk5 = false;
  std::vector<std::string> upgradeArray =
      hub::FIRST_UPGRADE_ARRAY;  // stars not yet played on the floor
  int clockheartCollected = 0;   // the shell's, taken in Main
  bool isHandleDeactive = false;

  std::shared_ptr<Step_GamePlay> step;
  std::shared_ptr<LiftScreen_GamePlay> liftScreen;
  std::shared_ptr<Dressup_GamePlay> dressUp;
  std::shared_ptr<NewDay_GamePlay> newDay;
  std::shared_ptr<UpgradeScreen_GamePlay> upgradeScreen;
  std::shared_ptr<CurtainScreen_GamePlay> curtain;

  std::shared_ptr<rt::StoreObject> gamedata;  // the store object "420"

  // Reads the saved game and saves it again; needs no parent.
  GamePlay();
  ~GamePlay() override;

  // ---- The module contract ----
  void setPortal(const std::string& pType = "GP") override;
  void Main() override;
  void pauseGame() override;
  void unpauseGame() override;
  AfterBackKey onBackPressed_Lobby() override;
  void resetGame() override;
  void clearGraphics() override;
  void resetAll() override;

  // ---- The screen manager, called by the hub's screens and clips ----
  void startGame();
  void createCurtainScreen();
  void createLiftScreen();
  void createDressupScreen();
  void createNewDay();
  void createUpgradeScreen();
  void afterCurtainClose();
  // Shows screen n: 1 waiting room, 2 lift, 3 dress-up, 4 new day, 5 upgrades, 6 curtain.
  void playTransition(int n);
  // Removes the waiting room alone; the music plays on.
  void clearGraphics1();

  // ---- The saved game ----
  void initSharedObject();
  void updateSharedObject();
  // Clears the finished day's patients, seats and per-pet flags.
  void resetAllVariables();

  // ---- Internal steps, public for the hub's own clips and tests ----
  void initialise();
  void startLevel();
  void nextLevel();
  void checkOrder();
  void handleActive(rt::Event& event) override;
  void handleDeactive(rt::Event& event) override;

 private:
  // Music and effects at 80 for each switch that is on, both 0 in the background.
  void setEntryVolumes();
  // The state from the screen present; `withPopUp` also asks for no popup open.
  void stateFromScreen(bool withPopUp);
  void stopEverySound();
  void collectGarbage();
};
