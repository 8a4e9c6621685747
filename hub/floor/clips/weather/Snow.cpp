/*
 * Makes the flakes once and then reuses them: each stage frame moves every flake, and one that has
 * fallen out goes back to the top. The movement hangs on the stage's frame event and a repeating
 * timer, both of which the destructor must release.
 */
#include "hub/floor/clips/weather/Snow.hpp"

#include <cmath>

#include "rt/stage.hpp"
#include "rt/timer.hpp"

namespace {
std::uint64_t seedFromGame() {
  rt::Stage* stage = rt::Stage::current();
  // Whole 53-bit values: every fraction the game's source gives is one seed of its own.
  return stage ? std::uint64_t(stage->services().random.next() * 9007199254740992.0) : 1;
}
}  // namespace

Snowflake::Snowflake() {
  stop();
  mouseEnabled = false;
  look = rt::Look::ellipse(rt::Look::centered(SIZE, SIZE), 0xFFFFFF);
  look.line = 0xB3E5FC;
}

// Takes one draw from the game's random source; the constructor with a seed takes none.
Snow::Snow(int speed, int flakesNumber) : Snow(speed, flakesNumber, seedFromGame()) {}

Snow::Snow(int speed, int flakesNumber, std::uint64_t seed) : random_(seed) {
  name = "snow";
  mouseEnabled = false;
  mouseChildren = false;
  makeFlakes(speed, flakesNumber);
  // The stage's per-frame event reaches the snowfall before it is shown, and the timer runs
  // as long as the snowfall lives.
  if (rt::Stage* stage = rt::Stage::current()) {
    stage->addEventListener(rt::Event::ENTER_FRAME, this, &Snow::onEnter);
    stage_ = stage->self();
    driftTimer_ = stage->timers().every(DRIFT_TURN_MS, 0, this, [this] { turnDrift(); });
  }
}

Snow::~Snow() {
  // The timer's callback holds a bare this, so it must not outlive the snowfall. If the stage is
  // already gone, there is no listener left to remove.
  if (driftTimer_) driftTimer_->stop();
  if (auto stage = stage_.lock())
    stage->removeEventListener(rt::Event::ENTER_FRAME, this, &Snow::onEnter);
}

void Snow::makeFlakes(int speed, int flakesNumber) {
  for (int i = 0; i < flakesNumber; ++i) {
    auto flake = rt::make<Snowflake>();
    // A speed of 3 gives falls from 0.5 to 3.5 per frame; even speed 0 keeps flakes moving.
    flake->vel = fraction() * speed + 0.5;
    // The floor gives 0 or 1, so the drift is -0.5 or 0.5.
    flake->xSpeed = std::floor(fraction() * 2) - 0.5;
    flake->scaleX = flake->scaleY = fraction() + 0.3;
    // The five draws per flake come in a fixed order; reordering them changes the snow a given
    // seed makes.
    flake->x = fraction() * START_WIDTH;
    flake->y = fraction() * START_HEIGHT;
    addChild(flake);
    flakes_.push_back(std::move(flake));
  }
}

void Snow::onEnter(rt::Event&) {
  for (const auto& flake : flakes_) {
    flake->x += flake->xSpeed;
    flake->y += flake->vel;
    if (flake->y > BOTTOM) {
      flake->x = fraction() * START_WIDTH;
      // Starts a full height above the edge so the flake slides in instead of popping up. Its
      // speed, drift and scale stay as they were.
      flake->y = -flake->height();
    }
  }
}

void Snow::turnDrift() {
  for (const auto& flake : flakes_) flake->xSpeed = -flake->xSpeed;
}
