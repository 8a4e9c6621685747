#include "hub/transitions/curtain1_547.hpp"

#include "dressup/Dressup_GamePlay.hpp"
#include "hub/GamePlay.hpp"
#include "hub/floor/Step_GamePlay.hpp"
#include "hub/upgrade/UpgradeScreen_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"

curtain1_547::curtain1_547() {
  using rt::Look;
  constexpr std::uint32_t velvet = 0x6A1B9A;
  mouseEnabled = false;
  stop();
  frames(OPENED);
  label(CURTAIN_OPEN, "curtainopen");
  // Open at rest, shut at frame 5 and at "curtainopen", open again at 10.
  place("left", Look::rect({-400, 0, 400, 480}, velvet))
      .at(1, {0, 0})
      .at(2, {100, 0})
      .at(CLOSED, {400, 0})
      .at(CURTAIN_OPEN, {400, 0})
      .at(OPENED, {0, 0});
  place("right", Look::rect({0, 0, 400, 480}, velvet))
      .at(1, {800, 0})
      .at(2, {700, 0})
      .at(CLOSED, {400, 0})
      .at(CURTAIN_OPEN, {400, 0})
      .at(OPENED, {800, 0});
  // The closing curtain sits in the curtain screen, which sits in the hub.
  action(CLOSED, [this] {
    stop();
    if (auto* hub = ownerAs<GamePlay>(2)) hub->afterCurtainClose();
  });
  action(OPENED, [this] {
    stop();
    if (auto* room = ownerAs<Step_GamePlay>(1)) room->afterCurtainOpen();
    if (auto* upgrades = ownerAs<UpgradeScreen_GamePlay>(1)) upgrades->afterCurtainOpen();
    if (auto* dressUp = ownerAs<Dressup_GamePlay>(1)) dressUp->afterCurtainOpen();
  });
}
