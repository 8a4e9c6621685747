#pragma once
// The waiting room: the clinic floor of the hub. Up to eight pets wait on its seats, Tolly
// works at her desk (tolly1) or stands by the pets (tolly2), and the desk props, the heart HUD,
// the settings menu and the floor's popups live here. The hub makes a fresh floor at every
// floor start, calls init() before showing it, and removeListeners() when it takes it down.
//
// The class is declared here once; its work is spread over files of one idea each:
//   Step_GamePlay.cpp        the layout: every placed child, by role
//   FloorSetUp.cpp           init, setInitialStates, addObject, the calendar date, the star
//   FloorLoop.cpp            the per-frame loop and the idle count toward a wish
//   FloorBackKey.cpp         the back key by state
//   FloorPress.cpp           press and release dispatch, the settings menu, clickActivity
//   FloorCues.cpp            cue words to sounds
//   ClinicDaySeams.cpp       the clinic day's steps, small until that work fills them
//   TollySeams.cpp           the tap on Tolly, her laugh, her welcome (the rest in hub/tolly/)

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "heroine/TollyOwner.hpp"
#include "hub/camera/FloorCamera.hpp"
#include "hub/floor/FloorLookups.hpp"
#include "hub/floor/FloorState.hpp"
#include "hub/popups/FloorPopups.hpp"
#include "rt/clip.hpp"
#include "rt/event.hpp"
#include "rt/geometry.hpp"

class GamePlay;
class Patients;

class Step_GamePlay : public rt::Clip,
                      public FloorState,
                      public FloorTollyOwner,
                      public CameraFloor,
                      public PopupsFloor {
 public:
  // ---- Class-wide ----
  struct Statics {
    std::string hintDate;  // the calendar's day of the month, two digits, for the wish bubble
    std::string hintDay;   // its weekday, "SUN" .. "SAT"
  };
  static inline Statics statics;

  // ---- Tolly ----
  std::shared_ptr<rt::Clip> currentVezu;  // tolly1 or tolly2, once decideAct has chosen
  std::vector<std::string> tollyOrderArray;
  // The lines of her idle expressions: one is drawn for each talk and each watch.
  std::vector<std::string> talkSoundArray{"diag1", "diag2", "diag3", "diag4", "diag5"};
  std::vector<std::string> watchSoundArray{"giggle", "haha"};

  // ---- Seats: seat n is entry n - 1 ----
  std::array<std::string, SEATS> counter{"free", "free", "free", "free",
                                         "free", "free", "free", "free"};
  std::vector<rt::Point> posArray1;
  int pos = 0;

  // ---- Patients ----
  std::vector<std::shared_ptr<Patients>> patientArray;
  std::vector<std::string> treatmentArray;
  std::vector<std::string> statusArray;
  std::vector<std::shared_ptr<Patients>> photopatientArray;
  std::vector<std::shared_ptr<rt::Clip>> ordHudArray;
  std::shared_ptr<Patients> OriginalCust;
  std::shared_ptr<Patients> goingPatient;
  std::shared_ptr<Patients> petMc;
  std::string petName = "null";

  // ---- Input ----
  std::string str;
  std::shared_ptr<rt::DisplayObject> dragObject;
  std::shared_ptr<rt::DisplayObject> targetObject;

  // ---- Set-up lists ----
  std::vector<std::string> objectArray;                    // put on "blank"
  std::vector<std::string> objectArray1;                   // taken off the pointer
  std::vector<std::string> objectArray2;                   // hidden
  std::vector<std::vector<std::string>> levelobjectArray;  // rows of levels 2 to 8
  std::array<std::string, 7> dayArray{};

  // ---- Weather ----
  std::shared_ptr<rt::DisplayObject> snow;

  // ---- Counters ----
  int timeCounter1 = 0;
  int waitTime = 0;
  int responseTime = 0;
  int petresponseTime = 0;
  int expCount = 0;
  int tollyHintCount = 0;
  int laughCount = 0;
  int noCount = 0;
  int happyCount = 0;
  int fightCount = 0;
  int heartTimer = 0;

  Step_GamePlay();
  ~Step_GamePlay() override;

  // ---- Life of the floor ----
  void init();
  void setInitialStates();
  void afterCurtainOpen();
  void addTollyDress();
  void addObject();
  void addListeners();
  // Takes the press and per-frame handlers away and stops every clip of the floor.
  void removeListeners();
  // The floor is the shown child of the hub, so its release and key handlers may act.
  bool isShown() const;

  // ---- The loop and input ----
  void onEnter(rt::Event& event);
  void callTollyHint();
  void resetTollyHint();
  void onBackPressed_Step(rt::KeyboardEvent& event);
  void onDown(rt::MouseEvent& event);
  void onUp(rt::MouseEvent& event);
  void clickActivity(const std::string& name);

  // ---- Sounds ----
  void playEffects(const std::string& mySound) override;

  // ---- Tolly's poses report here (filled by Tolly's own work; small here) ----
  void afterExp() override;
  void afterWelcome() override;
  void afterEat() override;
  void afterLookpet() override;
  void afterNo() override;
  void afterThanks() override;
  void afterHurray() override;
  void afterLaugh() override;

  // ---- Set-up helpers ----
  void setCalenderDate();
  // The calendar's day onto one of its pages ("cPage1" the front) and into the statics.
  void writeCalendarDate(std::string_view page);
  void playStarAnim(double x, double y);
  // Shows every improvement earned on the hub as addObject does.
  void showImprovements(GamePlay& gamePlay);
  // The snowfall the weather shows later.
  std::shared_ptr<rt::DisplayObject> makeSnowfall();
  // Re-dresses a figure of the floor from the hub's current items.
  static void dressFigure(rt::Clip& figure);

  // ---- Reached by the floor's clips ----
  void afterHappy(Patients& pet);
  void afterHappyGo(Patients* gp);
  void afterHeartAnim(Patients* gp);
  void afterDoorOpen();
  void SetHand();
  void planeLaugh();
  void afterPlaneLaugh();

  // ---- The clinic day (filled by its own work; small here) ----
  void decideAct();
  void addLevel();
  void addNewPatient();
  void addPresentPatient();
  // Picks and takes a free seat, from a random one on; 0 when all eight are taken.
  int getPosition();
  void setCounter(int seat);
  void freeCounter(int seat);
  // Seats a pet at its seat in its waiting pose (or cheering, when just cured).
  void seatPet(Patients& pet, int seat, const std::string& treatment);
  // Pays and sends off a pet on its seat if it has just come back cured.
  void checkPatientOrder(Patients& pet, int seat);
  // The day-end notepad for a met target; its bonus once a day.
  void openDayEnd();
  // Shows every earned prop improvement; each new one's star bursts once.
  void upgradeObject();
  // The snow or the rain behind the windows, by the heart total.
  void showWeather();
  void calculateStar();
  void callHint();
  void checkTarget();
  void openPetCard(const std::shared_ptr<Patients>& pet);
  void onPetCardButton(const std::string& name);
  // "Yes" on the card's question: the pet goes home unhealed.
  void sendPetHome() override;
  const std::vector<std::shared_ptr<Patients>>& dayPatients() const override {
    return photopatientArray;
  }

  // ---- Tolly on the floor (filled by its own work; small here) ----
  void getOrder();
  void vezuReaction();
  void petFighting();
  void petReaction();
  void setStaticTolly() override;
  void attachDragObject(const std::string& name);
  // The drag copy stops following the pointer and is parked; no drag is under way.
  void removeDragObject();
  // A drag that gave nothing: its prop is back in its place, the copy parked.
  void resetDragObject();
  void giveDraggedProp(const std::string& copyName);
  // The wish bubble over Tolly shows `wish` (hub/tolly/).
  void showHint(const std::string& wish);
  // Two neighbours start a fight; the cloud stands at `cloudAt`, over the front bench when
  // `frontRow`.
  void startFight(rt::Point cloudAt, bool frontRow);
  // A prop Tolly was using goes back to its place.
  void putPropsBack();
  void tapTolly();
  // A tap on a prop Tolly wished for answers the wish.
  void answerWish(const std::string& prop);
  // ---- The camera (hub/camera/) ----
  FloorCamera& camera() { return camera_; }
  // ---- The popups (hub/popups/) ----
  FloorPopups& popups() { return popups_; }

  // ---- Lookups ----
  std::shared_ptr<rt::Clip> clip(std::string_view path) const;
  // Moves a clip to a label it has or a frame, skipping what is missing.
  void gotoStop(std::string_view path, std::string_view label) const;
  void gotoStop(std::string_view path, int frame) const;
  void gotoPlay(std::string_view path, int frame) const;
  // Brings a child to the front of the floor.
  void toFront(std::string_view name);
  // Tolly at the desk (0) or by the pets (1): the figure in front.
  std::shared_ptr<rt::Clip> figure() const { return currentVezu; }
  // Moves the shown figure to a pose and re-dresses it.
  void tollyTo(std::string_view pose) override;

 private:
  FloorLookups lookups_{*this};
  FloorCamera camera_{lookups_, *this};
  FloorPopups popups_{lookups_, *this, *this};
};
