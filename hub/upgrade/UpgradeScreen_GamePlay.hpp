#pragma once
// The upgrade screen: the clinic's eleven improvements with the hearts each costs, the heart
// bar with a mark at the highest one earned, and Tolly talking about them. An improvement
// earned since it was last shown plays its unlock once. The back button goes back to the
// floor through the hub's curtain; the back key goes at once (the hub's).
//
// The hub makes it fresh on every visit (createUpgradeScreen), calls init() before showing it
// and remove() when it clears it. After remove() nothing of it acts again: its curtain's
// opening and Tolly's pose ends, still running under the hub's closing curtain, call nothing.

#include <memory>
#include <string>
#include <string_view>

#include "heroine/TollyOwner.hpp"
#include "rt/clip.hpp"
#include "rt/event.hpp"

class Tolly_Dressup;

class UpgradeScreen_GamePlay : public rt::Clip, public UpgradeTollyOwner {
 public:
  // Ticks between two of Tolly's idle expressions.
  static constexpr int IDLE_TICKS = 100;

  int responseTime = 0;  // ticks toward the next idle expression
  int expCount = 0;      // the idle step shown last: 1 watching, then 0 after talking

  UpgradeScreen_GamePlay();
  ~UpgradeScreen_GamePlay() override;

  // Listens for clicks and frames, opens the curtain, sets the heart bar. Before the screen
  // has a parent.
  void init();
  void afterCurtainOpen();
  void onEnter(rt::Event& event);
  void onClick(rt::MouseEvent& event);
  void vezuReaction();
  void afterExp() override;
  void playEffects(const std::string& mySound);
  // Stops listening for clicks and frames; from then on the screen does nothing.
  void remove();

  std::shared_ptr<Tolly_Dressup> tolly() const;

 private:
  // Each improvement as the hub has it: earned ones shown (their unlock once), the mark on
  // the bar at the highest, the others' thresholds on their badges.
  void refreshItems();
  // Tolly to a pose, re-dressed.
  void tollyTo(std::string_view pose);
  void back();

  bool removed_ = false;
};
