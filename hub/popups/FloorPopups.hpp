#pragma once
// The popups a player opens on the floor without a patient: the next-day notepad with its
// day-skip question (and the pet card's send-home question, which shares its No), and the
// clinic's rating. They keep no state of their own: what is open is the floor's
// GameState_Step, and what they show is the hub's and the clinic day's.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hub/floor/FloorLookups.hpp"
#include "hub/floor/FloorState.hpp"

class Patients;

// What the popups ask of the floor.
class PopupsFloor {
 public:
  virtual ~PopupsFloor() = default;
  // Tolly stands still while a popup is open, and takes a pose again once it closes.
  virtual void setStaticTolly() = 0;
  virtual void tollyTo(std::string_view pose) = 0;
  virtual void playEffects(const std::string& cue) = 0;
  // "Yes" on the pet card's question: the clinic day sends the pet home.
  virtual void sendPetHome() = 0;
  // The day's patients in the order they came in, for the notepad's boxes.
  virtual const std::vector<std::shared_ptr<Patients>>& dayPatients() const = 0;
};

class FloorPopups {
 public:
  FloorPopups(FloorLookups floor, FloorState& state, PopupsFloor& owner)
      : floor_(floor), state_(state), owner_(owner) {}

  // ---- The notepad ----
  void callNextDayPanel();
  void calculateBonusStar();
  void onNotepadButton(const std::string& name);
  void afterNextDayPanel();

  // ---- The two questions ----
  void onQuestionAnswer(const std::string& name);

  // ---- The rating ----
  void openRating();
  void closeRating();
  void calculateRateStar();

 private:
  FloorLookups floor_;
  FloorState& state_;
  PopupsFloor& owner_;
};
