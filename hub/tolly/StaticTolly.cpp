// Tolly stands still while the player has something to do: a panel over the floor, or a wish
// of the fight. Her pose does not run on, a prop she was using goes back to its place, and
// `state_.busy` keeps wishes and taps on her away.

#include "hub/tolly/FloorTolly.hpp"

void FloorTolly::setStaticTolly() {
  if (currentVezu && currentVezu->currentLabel() == "welcome") return;
  state_.busy = true;
  if (auto desk = floor_.child("tollytable")) desk->visible = true;
  tollyTo("normal1");
  responseTime = 0;
  putPropsBack();
  // A reward heart waiting to be tapped is let go.
  if (auto heart = floor_.clip("heartAnim"); heart && heart->currentLabel() != "blank")
    if (auto inner = floor_.clip("heartAnim.inheart"); inner && inner->currentFrame() == 1)
      inner->gotoAndPlay(2);
}

void FloorTolly::putPropsBack() {
  for (const char* prop : {"mobile", "letterpad", "burger", "juice"}) {
    if (auto p = floor_.clip(prop); p && p->currentLabel() != "blank") {
      p->gotoAndStop(1);
      p->visible = true;
    }
  }
  if (auto phone = floor_.clip("phone")) {
    const std::string at = phone->currentLabel();
    if (at == "pick") {
      phone->visible = true;
      phone->gotoAndStop(1);
    } else if (at == "pick1") {
      phone->visible = true;
      phone->gotoAndStop("updated");
    }
  }
  if (auto machine = floor_.clip("coffeemachine"); machine && machine->currentLabel() == "end")
    machine->gotoAndStop(1);
}
