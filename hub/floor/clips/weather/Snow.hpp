#pragma once
// The snowfall behind the window: `Snow(speed, flakesNumber)` makes its flakes at once and
// moves them every frame from then on, shown or not. Each flake falls by its own `vel` and
// drifts by its `xSpeed`; one that falls past 600 starts again at the top, at a new x. Every
// 2000 ms every flake's drift turns.
//
// The flakes live in the snowfall's own space: x from 0 to 820, y from minus a flake's height
// to 600. The floor's holder (bg.snowMC) scales that space into its window.
//
// Its draws come from a generator of its own, seeded from the game's random source when it is
// made, so a seeded run snows the same way every time while the flakes landing never shift
// the other draws of the game (which pet takes which seat).

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "rt/clip.hpp"
#include "rt/event.hpp"
#include "rt/services.hpp"

namespace rt {
class Timer;
}

// One flake, the library symbol of the snowfall.
class Snowflake : public rt::Clip {
 public:
  static constexpr double SIZE = 20;  // before its scale
  Snowflake();
  double vel = 0;     // the fall per frame
  double xSpeed = 0;  // the drift per frame
};

class Snow : public rt::Container {
 public:
  static constexpr int DRIFT_TURN_MS = 2000;
  static constexpr double START_WIDTH = 820;   // flakes start at x from 0 to this
  static constexpr double START_HEIGHT = 500;  // and, when made, at y from 0 to this
  static constexpr double BOTTOM = 600;        // a flake below this starts again at the top

  // Draws its seed from the stage's random source (a fixed seed without a stage).
  explicit Snow(int speed = 0, int flakesNumber = 0);
  Snow(int speed, int flakesNumber, std::uint64_t seed);
  ~Snow() override;

  // The flakes in the order they were made.
  const std::vector<std::shared_ptr<Snowflake>>& flakes() const { return flakes_; }

 private:
  void makeFlakes(int speed, int flakesNumber);
  void onEnter(rt::Event& event);
  void turnDrift();
  double fraction() { return random_.next(); }

  rt::Random random_;
  std::vector<std::shared_ptr<Snowflake>> flakes_;
  std::weak_ptr<rt::DisplayObject> stage_;  // where the per-frame handler is registered
  std::shared_ptr<rt::Timer> driftTimer_;
};
