#pragma once
// The clinic day on the floor: today's pets from the level table, their arrivals and seats, the
// pet card, the cured pet's return and its hearts, the day's target, the improvements and the
// weather. An object the floor owns (`floor.day()`); it owns the day's lists and seats and
// asks the floor only what `DayFloor` lists.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hub/floor/FloorLookups.hpp"
#include "hub/floor/FloorState.hpp"
#include "rt/geometry.hpp"

class FloorPopups;
class Patients;
namespace rt {
class DisplayObject;
}

// What the clinic day asks of the floor.
class DayFloor {
 public:
  virtual ~DayFloor() = default;
  // Tolly stands still under the pet card, cheers a cured pet, talks of a new improvement.
  virtual void setStaticTolly() = 0;
  virtual void tollyTo(std::string_view pose) = 0;
  virtual std::shared_ptr<rt::Clip> figure() const = 0;
  virtual void addTollyDress() = 0;
  virtual void playEffects(const std::string& cue) = 0;
  virtual void playStarAnim(double x, double y) = 0;
  // The notepad the day's end opens.
  virtual FloorPopups& popups() = 0;
};

class ClinicDay {
 public:
  static constexpr int SEATS = FloorState::SEATS;

  ClinicDay(FloorLookups floor, FloorState& state, DayFloor& owner)
      : floor_(floor), state_(state), owner_(owner) {}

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
  int waitTime = 0;  // ticks since a pet last came in or was reminded of
  int happyCount = 0;

  // ---- Weather ----
  std::shared_ptr<rt::DisplayObject> snow;

  // ---- Arrivals and seats ----
  void addLevel();
  void afterDoorOpen();
  void addNewPatient();
  void addPresentPatient();
  // Picks and takes a free seat, from a random one on; 0 when all eight are taken.
  int getPosition();
  void setCounter(int seat);
  void freeCounter(int seat);
  // Seats a pet at its seat in its waiting pose (or cheering, when just cured).
  void seatPet(Patients& pet, int seat, const std::string& treatment);

  // ---- The pet card ----
  void openPetCard(const std::shared_ptr<Patients>& pet);
  void onPetCardButton(const std::string& name);
  // "Yes" on the card's question: the pet goes home unhealed.
  void sendPetHome();

  // ---- The cured pet's return ----
  // Pays and sends off a pet on its seat if it has just come back cured.
  void checkPatientOrder(Patients& pet, int seat);
  void afterHappy(Patients& pet);
  void afterHappyGo(Patients* gp);
  void afterHeartAnim(Patients* gp);

  // ---- The day's target ----
  void checkTarget();
  // The day-end notepad for a met target; its bonus once a day.
  void openDayEnd();

  // ---- Hearts, improvements, weather ----
  void calculateStar();
  // Shows every earned prop improvement; each new one's star bursts once.
  void upgradeObject();
  // The snow or the rain behind the windows, by the heart total.
  void showWeather();
  // The snowfall the weather shows later.
  static std::shared_ptr<rt::DisplayObject> makeSnowfall();

 private:
  FloorLookups floor_;
  FloorState& state_;
  DayFloor& owner_;
};
