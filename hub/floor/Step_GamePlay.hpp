#pragma once
// The waiting room: the clinic floor of the hub. Up to eight pets wait on its seats, Tolly
// works at her desk (tolly1) or stands by the pets (tolly2), and the desk props, the heart HUD,
// the settings menu and the floor's popups live here. The hub makes a fresh floor at every
// floor start, calls init() before showing it, and removeListeners() when it takes it down.
//
// The floor holds its layout, its state, the press, the back key and the per-frame loop; its
// parts are objects of their own, each asking the floor only what its interface lists:
//   camera()   the snapshot camera (hub/camera/)
//   popups()   the notepad, its questions and the rating (hub/popups/)
//   day()      the clinic day: arrivals, seats, the pet card, cured pets, hearts (hub/day/)
//   tolly()    Tolly's life on the floor: poses, wishes, props, fights (hub/tolly/)
// Her figures report to the floor (FloorTollyOwner), and the floor's clips reach it
// (ClipsFloor); the floor passes both on to its parts. The file map is hub/floor/README.md.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "heroine/TollyOwner.hpp"
#include "hub/camera/FloorCamera.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/floor/FloorLookups.hpp"
#include "hub/floor/FloorState.hpp"
#include "hub/floor/clips/ClipsFloor.hpp"
#include "hub/popups/FloorPopups.hpp"
#include "hub/tolly/FloorTolly.hpp"
#include "rt/clip.hpp"
#include "rt/event.hpp"

class GamePlay;
class Patients;

class Step_GamePlay : public rt::Clip,
                      public FloorState,
                      public FloorTollyOwner,
                      public ClipsFloor,
                      public CameraFloor,
                      public PopupsFloor,
                      public DayFloor,
                      public TollyFloor {
 public:
  // ---- Input ----
  std::string str;  // the instance name under the last press

  // ---- Set-up lists ----
  std::vector<std::string> objectArray;                    // put on "blank"
  std::vector<std::string> objectArray1;                   // taken off the pointer
  std::vector<std::string> objectArray2;                   // hidden
  std::vector<std::vector<std::string>> levelobjectArray;  // rows of levels 2 to 8
  std::array<std::string, 7> dayArray{};

  // ---- Counters ----
  int timeCounter1 = 0;
  int heartTimer = 0;

  Step_GamePlay();
  ~Step_GamePlay() override;

  // ---- Its parts ----
  FloorCamera& camera() { return camera_; }
  FloorPopups& popups() override { return popups_; }
  ClinicDay& day() override { return day_; }
  FloorTolly& tolly() { return tolly_; }

  // ---- Life of the floor ----
  void init();
  void setInitialStates();
  void afterCurtainOpen();
  void addObject();
  void addListeners();
  // Takes the press and per-frame handlers away and stops every clip of the floor.
  void removeListeners();
  // The floor is the shown child of the hub, so its release and key handlers may act.
  bool isShown() const;
  // The start of a visit, once the curtain has opened (VisitStart.cpp).
  void decideAct();

  // ---- The loop and input ----
  void onEnter(rt::Event& event);
  void onBackPressed_Step(rt::KeyboardEvent& event);
  void onDown(rt::MouseEvent& event);
  void onUp(rt::MouseEvent& event);
  void clickActivity(const std::string& name);

  // ---- Sounds ----
  void playEffects(const std::string& mySound) override;

  // ---- Set-up helpers ----
  void setCalenderDate() override;
  // The calendar's day onto one of its pages ("cPage1" the front) and into the statics.
  void writeCalendarDate(std::string_view page);
  void playStarAnim(double x, double y) override;
  // Shows every improvement earned on the hub as addObject does.
  void showImprovements(GamePlay& gamePlay);

  // ---- Lookups ----
  std::shared_ptr<rt::Clip> clip(std::string_view path) const;
  // Moves a clip to a label it has or a frame, skipping what is missing.
  void gotoStop(std::string_view path, std::string_view label) const;
  void gotoStop(std::string_view path, int frame) const;
  void gotoPlay(std::string_view path, int frame) const;
  // Brings a child to the front of the floor.
  void toFront(std::string_view name);
  FloorState& state() override { return *this; }
  FloorLookups lookups() const override { return lookups_; }

  // ---- Tolly's figures report here; her life on the floor answers ----
  void afterExp() override { tolly_.afterExp(); }
  void afterWelcome() override { tolly_.afterWelcome(); }
  void afterEat() override { tolly_.afterEat(); }
  void afterLookpet() override { tolly_.afterLookpet(); }
  void afterNo() override { tolly_.afterNo(); }
  void afterThanks() override { tolly_.afterThanks(); }
  void afterHurray() override { tolly_.afterHurray(); }
  void afterLaugh() override { tolly_.afterLaugh(); }

  // ---- What the parts and the clips ask of Tolly, answered by her life on the floor ----
  // Tolly at the desk (0) or by the pets (1): the figure in front.
  std::shared_ptr<rt::Clip> figure() const override { return tolly_.currentVezu; }
  // Moves the shown figure to a pose and re-dresses it.
  void tollyTo(std::string_view pose) override { tolly_.tollyTo(pose); }
  void addTollyDress() override { tolly_.addTollyDress(); }
  void setStaticTolly() override { tolly_.setStaticTolly(); }
  void SetHand() override { tolly_.SetHand(); }
  void planeLaugh() override { tolly_.planeLaugh(); }
  void afterPlaneLaugh() override { tolly_.afterPlaneLaugh(); }

  // ---- What the popups ask of the clinic day ----
  void sendPetHome() override { day_.sendPetHome(); }
  const std::vector<std::shared_ptr<Patients>>& dayPatients() const override {
    return day_.photopatientArray;
  }

 private:
  FloorLookups lookups_{*this};
  FloorCamera camera_{lookups_, *this};
  FloorPopups popups_{lookups_, *this, *this};
  ClinicDay day_{lookups_, *this, *this};
  FloorTolly tolly_{lookups_, *this, *this, eatCount};
};
