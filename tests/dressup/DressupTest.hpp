#pragma once
// The dress-up screen on a hub, as the hub shows it: made, started before it has a parent,
// then put at the back of the hub in the state "dressUp". The hub's class-wide state starts
// fresh for every test, with its sound controller on the stage's recorder.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dressup/Dressup_GamePlay.hpp"
#include "hub/GamePlay.hpp"
#include "rt/sound_recorder.hpp"
#include "support/stage_fixture.hpp"

namespace dressup_testing {

// What Tolly wears, as the hub's eight current and previous statics hold it.
struct Outfit {
  std::string dress = "null", cap = "null", mask = "null", tool = "null";
  std::string prevDress = "defaultDress", prevCap = "null", prevMask = "null", prevTool = "null";
  friend bool operator==(const Outfit&, const Outfit&) = default;
};
std::ostream& operator<<(std::ostream& out, const Outfit& o);

// The outfit with each previous item naming the current one, as after any wearing action.
Outfit wearing(std::string dress, std::string cap, std::string mask, std::string tool);
Outfit currentOutfit();
// The library sound of a hub sound id.
std::string assetOf(int soundId);
void putOn(const Outfit& o);

// Ticks for a shown screen's curtain to open (the bar is in long before).
inline constexpr int kOpening = 10;

class DressupTest : public testing_support::StageTest {
 protected:
  DressupTest();
  ~DressupTest() override;

  // A fresh screen shown on the hub (the tutorial already seen unless `firstVisit`).
  void showScreen(bool firstVisit = false);
  // Picks a category on the bar and waits for both item panels to show it.
  void openCategory(const std::string& icon);
  // Closes the panels and waits for the bar to come back.
  void closePanels();
  // Drags an item's icon onto Tolly (or to a point off her) and lets go.
  void dragOntoTolly(const std::string& item);
  void dragOffTolly(const std::string& item);
  void dragTo(const std::string& item, rt::Point to);
  // Presses and releases at the middle of an object.
  void pressOn(const rt::DisplayObject& o);
  rt::Point centerOf(const rt::DisplayObject& o) const;
  // Ticks until `done`, at most maxTicks; fails with `what` otherwise.
  void waitFor(const std::function<bool()>& done, const std::string& what, int maxTicks);

  std::shared_ptr<rt::Clip> clip(const std::string& path) const;
  std::string labelOf(const std::string& path) const;
  rt::SoundRecorder& recorder();
  // The recorder's sound names, played since the last clear.
  std::vector<std::string> played() const;

  std::shared_ptr<GamePlay> hub;
  std::shared_ptr<Dressup_GamePlay> screen;
};

}  // namespace dressup_testing
