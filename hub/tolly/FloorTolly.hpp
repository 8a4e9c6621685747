#pragma once
// Tolly's life on the waiting room: the figure she shows (at her desk or by the pets), her
// poses and their ends, her wishes and the props carried to her, her idle expressions, the
// pets' fights and frights she reacts to. An object the floor owns (`floor.tolly()`); the
// floor passes her figures' reports (FloorTollyOwner) on to it, and it asks the floor only
// what `TollyFloor` lists.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hub/floor/FloorLookups.hpp"
#include "hub/floor/FloorState.hpp"
#include "rt/geometry.hpp"

class ClinicDay;
namespace rt {
class DisplayObject;
}

// What Tolly's life asks of the floor.
class TollyFloor {
 public:
  virtual ~TollyFloor() = default;
  virtual void playEffects(const std::string& cue) = 0;
  // The star that bursts where she is tapped.
  virtual void playStarAnim(double x, double y) = 0;
  // The seats and the day's pets, which fight, take fright and remind the player of themselves.
  virtual ClinicDay& day() = 0;
};

class FloorTolly {
 public:
  // `eatCount` is the floor's count of eating passes, which her eating pose reads too.
  FloorTolly(FloorLookups floor, FloorState& state, TollyFloor& owner, int& eatCount)
      : eatCount(eatCount), floor_(floor), state_(state), owner_(owner) {}

  // ---- Her figure ----
  std::shared_ptr<rt::Clip> currentVezu;  // tolly1 or tolly2, once decideAct has chosen
  // Moves the shown figure to a pose and re-dresses it.
  void tollyTo(std::string_view pose);
  void addTollyDress();
  // Re-dresses a figure of the floor from the hub's current items.
  static void dressFigure(rt::Clip& figure);

  // ---- Her wishes ----
  std::vector<std::string> tollyOrderArray;
  void callTollyHint();
  void resetTollyHint();
  void getOrder();
  // The wish bubble over Tolly shows `wish`.
  void showHint(const std::string& wish);
  void SetHand();
  // A tap on a prop Tolly wished for answers the wish.
  void answerWish(const std::string& prop);

  // ---- Her idle expressions: one line is drawn for each talk and each watch ----
  std::vector<std::string> talkSoundArray{"diag1", "diag2", "diag3", "diag4", "diag5"};
  std::vector<std::string> watchSoundArray{"giggle", "haha"};
  void vezuReaction();

  // ---- Standing still ----
  void setStaticTolly();
  // A prop Tolly was using goes back to its place.
  void putPropsBack();

  // ---- Props carried to her ----
  std::shared_ptr<rt::DisplayObject> dragObject;
  std::shared_ptr<rt::DisplayObject> targetObject;
  void attachDragObject(const std::string& name);
  // The drag copy stops following the pointer and is parked; no drag is under way.
  void removeDragObject();
  // A drag that gave nothing: its prop is back in its place, the copy parked.
  void resetDragObject();
  void giveDraggedProp(const std::string& copyName);

  // ---- Taps on her, her laugh and the plane's ----
  void tapTolly();
  void planeLaugh();
  void afterPlaneLaugh();

  // ---- The pets ----
  void petFighting();
  // Two neighbours start a fight; the cloud stands at `cloudAt`, over the front bench when
  // `frontRow`.
  void startFight(rt::Point cloudAt, bool frontRow);
  void petReaction();
  // The seated pets' reminder bubbles.
  void callHint();

  // ---- Her poses report here (through the floor) ----
  void afterExp();
  void afterWelcome();
  void afterEat();
  void afterLookpet();
  void afterNo();
  void afterThanks();
  void afterHurray();
  void afterLaugh();

  // ---- Counters ----
  int responseTime = 0;
  int petresponseTime = 0;
  int expCount = 0;
  int tollyHintCount = 0;
  int laughCount = 0;
  int noCount = 0;
  int fightCount = 0;
  int& eatCount;

 private:
  FloorLookups floor_;
  FloorState& state_;
  TollyFloor& owner_;
};
