#pragma once
// What the floor's timeline clips ask of the floor they stand on: its state and flags, its
// children by path, a cue's sound, Tolly's pose, and the parts of the floor that their runs
// report to (the clinic day, the popups, Tolly's wish hand and plane laugh). The floor
// implements it; the clips need none of the floor's own headers.

#include <memory>
#include <string>
#include <string_view>

#include "hub/floor/FloorLookups.hpp"
#include "hub/floor/FloorState.hpp"

class ClinicDay;
class FloorPopups;

class ClipsFloor {
 public:
  virtual ~ClipsFloor() = default;

  virtual FloorState& state() = 0;
  virtual FloorLookups lookups() const = 0;
  virtual void playEffects(const std::string& cue) = 0;

  // ---- Tolly ----
  virtual std::shared_ptr<rt::Clip> figure() const = 0;
  virtual void tollyTo(std::string_view pose) = 0;
  virtual void SetHand() = 0;
  virtual void planeLaugh() = 0;
  virtual void afterPlaneLaugh() = 0;

  // ---- The desk calendar writes the day again on its front page ----
  virtual void setCalenderDate() = 0;

  // ---- The parts the clips' runs report to ----
  virtual ClinicDay& day() = 0;
  virtual FloorPopups& popups() = 0;
};
