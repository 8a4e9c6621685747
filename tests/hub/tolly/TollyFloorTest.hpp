#pragma once
// The waiting room with Tolly at her desk, ready for her life on the floor: pets put on seats
// as the day seats them, and ticks passed until something holds.

#include <functional>
#include <string>

#include "hub/floor/FloorTest.hpp"
#include "hub/floor/SeatTable.hpp"
#include "hub/floor/pets/Patients.hpp"

namespace floor_testing {

class TollyFloorTest : public FloorTest {
 protected:
  // A floor shown, Tolly standing at her desk in "normal" and free for the player.
  void showTollyAtDesk() {
    showFloor(2);
    floor->tolly().currentVezu = clip("tolly1");
    floor->tollyTo("normal");
    floor->busy = false;
    floor->isHint = false;
  }

  // The busiest floor: the last level's props and every improvement out, Tolly at her desk.
  void showBusiestFloor() {
    GamePlay::statics.currentLevel = 8;
    for (const char* improvement :
         {"dustbin", "mobile", "burger", "horse", "salinebottle", "phone", "ac", "floor", "chair"})
      *hub->isFreePer.find(improvement) = true;
    showTollyAtDesk();
  }

  // The pet sits on the seat waiting for its first treatment, and is on the day's list.
  std::shared_ptr<Patients> seat(const std::string& petClip, int seatNo) {
    auto pet = floor->childAs<Patients>(petClip);
    const rt::Point at = SEAT_TABLE[seatNo - 1];
    pet->init(seatNo, at.x, at.y);
    pet->gotoAndStop("treatment1");
    floor->day().counter[seatNo - 1] = "busy";
    floor->day().patientArray.push_back(pet);
    return pet;
  }

  // The pet has gone home: it stays on the day's list, as the list is kept.
  void leave(const std::shared_ptr<Patients>& pet) {
    floor->day().counter[pet->counterNo - 1] = "free";
    pet->resetMe();
  }

  // Ticks pass until `holds` does, at most `limit` of them; whether it came to hold.
  bool waitUntil(const std::function<bool()>& holds, int limit = 400) {
    for (int t = 0; t < limit; ++t) {
      if (holds()) return true;
      driver.wait(1);
    }
    return holds();
  }

  std::string wishShown() const {
    return labelOf("tollyhint") == "end" ? labelOf("tollyhint.tollyhint1") : "";
  }
  std::string pose() const {
    return floor->tolly().currentVezu ? floor->tolly().currentVezu->currentLabel() : "";
  }
};

}  // namespace floor_testing
