/*
 * Builds both sliding panels in one constructor; the sides differ in last frame, offset and
 * content factory. GOBACK has no action, so play runs on from there to the last frame, which stops
 * and calls the owning screen.
 */
#include "dressup/panels/ItemPanels.hpp"

#include "dressup/Dressup_GamePlay.hpp"
#include "dressup/panels/PanelContents.hpp"

namespace dressup {

ItemPanel::ItemPanel(int lastFrame, double awayX, rt::Factory content) {
  stop();
  frames(lastFrame);
  label(GOBACK, "goback");
  label(lastFrame, "blank");
  place("inpanel", std::move(content))
      .at(1, {awayX, 0})
      .at(SHOWN, {0, 0})
      .at(GOBACK, {0, 0})
      .at(lastFrame, {awayX, 0});
  action(1, [this] { stop(); });
  action(SHOWN, [this] { stop(); });
  action(lastFrame, [this] {
    stop();
    if (auto* screen = ownerAs<Dressup_GamePlay>(1)) screen->afterPanel();
  });
}

}  // namespace dressup

namespace {
template <class T>
rt::Factory made() {
  return [] { return std::shared_ptr<rt::DisplayObject>(rt::make<T>()); };
}
}  // namespace

// Frame 4 lies between the keys at 3 and 5; the right panel goes from 3 straight to 4.
Mc_panelappearL_623::Mc_panelappearL_623() : ItemPanel(5, -170, made<UIpanaldressupL_624>()) {}
Mc_panelappearR_554::Mc_panelappearR_554() : ItemPanel(4, 170, made<UIpanaldressupR_555>()) {}
