// The day's pets on the floor: today's list from the level table, the arrivals through the
// door, the seats, and the seating again of a day under way when the floor is rebuilt.

#include <string>

#include "hub/GamePlay.hpp"
#include "hub/day/ClinicDay.hpp"
#include "hub/day/LevelTable.hpp"
#include "hub/floor/SeatTable.hpp"
#include "hub/floor/pets/Patients.hpp"
#include "rt/stage.hpp"

// Refills both lists from the level's row, so entry i of each describes the same arrival. A level
// without a row leaves them empty.
void ClinicDay::addLevel() {
  auto& hub = GamePlay::statics;
  patientArray.clear();
  treatmentArray.clear();
  if (const auto* row = day::levelRow(hub.currentLevel)) {
    for (const auto& arrival : row->arrivals()) {
      patientArray.push_back(
          floor_.floor().childAs<Patients>("patient" + std::string(arrival.pet)));
      treatmentArray.emplace_back(day::treatmentLabel(arrival.treatment));
    }
  }
  if (hub.currentLevel == 1) {
    hub.totalPatients = hub.maxPatients;
    hub.maxPatients = 1;
  }
  photopatientArray = patientArray;
}

// Asks for as many arrivals as the day's target. If the target exceeds the list, the extra calls
// to addNewPatient find it empty and seat nobody.
void ClinicDay::afterDoorOpen() {
  // The door seats the day from its first pet: seats saved before (a day begun again after its
  // welcome was lost) go, or the new ones would be saved on top of them.
  if (auto* gamePlay = floor_.hub()) {
    gamePlay->currentPosNoArray.clear();
    gamePlay->currentPosArray.clear();
  }
  for (int n = 0; n < GamePlay::statics.maxPatients; ++n) {
    addNewPatient();
    state_.canClick = true;
  }
}

// Tries the eight seats once round from the random start. With start 6 and seats 7 and 8 busy,
// indexes 6 and 7 are passed over, index 0 is taken and seat 1 is returned. Callers must test for
// 0 before using seat - 1 as an index.
int ClinicDay::getPosition() {
  auto* stage = rt::Stage::current();
  const int start = stage ? stage->services().random.nextInt(SEATS) : 0;
  for (int step = 0; step < SEATS; ++step) {
    const int index = (start + step) % SEATS;
    if (counter[std::size_t(index)] == "free") {
      counter[std::size_t(index)] = "busy";
      return index + 1;
    }
  }
  return 0;
}

void ClinicDay::setCounter(int seat) {
  if (seat >= 1 && seat <= SEATS && counter[std::size_t(seat - 1)] == "free")
    counter[std::size_t(seat - 1)] = "busy";
}

void ClinicDay::freeCounter(int seat) {
  if (seat >= 1 && seat <= SEATS) counter[std::size_t(seat - 1)] = "free";
}

// The seat must be 1 to 8, since it indexes SEAT_TABLE unchecked; both callers in this file test
// it first. It does not mark the seat busy: getPosition or setCounter has to do that.
void ClinicDay::seatPet(Patients& pet, int seat, const std::string& treatment) {
  const rt::Point& at = SEAT_TABLE[std::size_t(seat - 1)];
  pet.petStatus = "free";
  pet.init(seat, at.x, at.y);
  const std::string bubble = "hint" + std::to_string(seat);
  floor_.gotoStop(bubble + ".hint", pet.name);
  if (auto hint = floor_.clip(bubble)) ordHudArray.push_back(hint);
  if (seat >= 5) {  // the front row sits in front of its bench
    if (auto bench = floor_.floor().getChildByName("chair2"))
      floor_.floor().setChildIndex(&pet, floor_.floor().getChildIndex(bench.get()));
  }
  // The happy flag outranks the treatment pose, so a pet just back from its cure is shown
  // cheering. The flag is left set here because checkPatientOrder reads it afterwards to pay for
  // the cure.
  auto happy = GamePlay::statics.patient.find(pet.petKey);
  pet.gotoAndStop(happy && happy->happy ? std::string("happy") : treatment);
  if (auto* record = GamePlay::statics.patient.find(pet.petKey)) {
    record->Treatment = treatment;
    record->Present = true;
  }
  waitTime = 0;
}

// Takes the front pet off the list, seats it and saves the game, so a day cut short between two
// arrivals keeps the pets already in.
void ClinicDay::addNewPatient() {
  state_.isPetCome = true;
  if (patientArray.empty()) return;
  auto* gamePlay = floor_.hub();
  auto pet = patientArray.front();
  const int seat = getPosition();
  // The seat is stored even when it is 0 or the pet's clip is absent, because addPresentPatient
  // looks seats up by the pet's place in the day's list. Coordinates are stored for real seats
  // alone: seats 3, 0, 5 give three entries here and four numbers in currentPosArray.
  if (gamePlay) gamePlay->currentPosNoArray.push_back(seat);
  if (pet && seat > 0) {
    pos = seat;
    OriginalCust = pet;
    if (gamePlay) {
      gamePlay->currentPosArray.push_back(SEAT_TABLE[std::size_t(seat - 1)].x);
      gamePlay->currentPosArray.push_back(SEAT_TABLE[std::size_t(seat - 1)].y);
    }
    seatPet(*pet, seat,
            treatmentArray.empty() ? std::string("treatment1") : treatmentArray.front());
  }
  patientArray.erase(patientArray.begin());
  if (!treatmentArray.empty()) treatmentArray.erase(treatmentArray.begin());
  waitTime = 0;
  if (gamePlay) gamePlay->updateSharedObject();
}

// Expects the full list from addLevel, in the order in which the seats were saved. Pets not yet
// cured go back to their own seats; those already paid for stay off them.
void ClinicDay::addPresentPatient() {
  auto& hub = GamePlay::statics;
  auto* gamePlay = floor_.hub();
  for (std::size_t i = 0; i < patientArray.size(); ++i) {
    state_.isPetCome = true;
    const auto& pet = patientArray[i];
    const auto* record = pet ? hub.patient.find(pet->petKey) : nullptr;
    if (!pet || !record) continue;
    const std::string treatment =
        treatmentArray.empty() ? std::string("treatment1") : treatmentArray.front();
    if (!record->orderRecieved) {
      if (!gamePlay || gamePlay->currentPosNoArray.empty()) {
        // The game was left before the door opened: the day is seated afresh.
        afterDoorOpen();
        // Must leave the loop here: afterDoorOpen has erased pets from the very list being walked.
        return;
      }
      // A pet beyond the saved seats gets 0, which fails the range test below and leaves it
      // unseated.
      const int seat = i < gamePlay->currentPosNoArray.size() ? gamePlay->currentPosNoArray[i] : 0;
      if (record->Present && seat >= 1 && seat <= SEATS) {
        // The seat is taken before checkPatientOrder runs, as that call frees it again for a pet
        // just cured. The other way round, the seat of a departing pet would stay busy.
        setCounter(seat);
        seatPet(*pet, seat, treatment);
        checkPatientOrder(*pet, seat);
      }
    } else {
      pet->petStatus = "check";
      // With a target of 3 and 3 pets cured, the day counts as complete again after a rebuild. The
      // notepad is opened only if it still stands on frame 1.
      if (hub.attendedPatient >= hub.maxPatients || hub.isAllAttended) {
        hub.targetCompleted = true;
        if (auto pad = floor_.clip("nextdayPanel"); pad && pad->currentFrame() == 1) openDayEnd();
      }
    }
    if (!treatmentArray.empty()) treatmentArray.erase(treatmentArray.begin());
  }
}
