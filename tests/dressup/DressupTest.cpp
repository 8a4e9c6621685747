/*
 * Builds a hub without the shell, shows dress-up screens on it and drives them with presses and
 * ticks. The constructor resets the class-wide state, and showScreen() must run before any helper
 * that uses the screen. putOn() and currentOutfit() write and read the same statics as the game,
 * so an outfit set before showScreen() is the one the new screen starts from. Helpers that wait do
 * so tick by tick against a limit, so a stuck animation fails instead of hanging.
 */
#include "dressup/DressupTest.hpp"

#include <ostream>
#include <stdexcept>

#include "heroine/Tolly_Dressup.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/SWCClass.hpp"

namespace dressup_testing {

// Prints current/previous pairs; a default Outfit reads {null/defaultDress, null/null, null/null,
// null/null}.
std::ostream& operator<<(std::ostream& out, const Outfit& o) {
  return out << "{" << o.dress << "/" << o.prevDress << ", " << o.cap << "/" << o.prevCap << ", "
             << o.mask << "/" << o.prevMask << ", " << o.tool << "/" << o.prevTool << "}";
}

Outfit wearing(std::string dress, std::string cap, std::string mask, std::string tool) {
  // Filled by position: the four current items, then the four previous ones. Reordering the fields
  // of Outfit would silently mix them up, as all are strings.
  Outfit o{dress, cap, mask, tool, dress, cap, mask, tool};
  return o;
}

Outfit currentOutfit() {
  const auto& s = GamePlay::statics;
  return {s.currentDress, s.currentCap, s.currentMask, s.currentTool,
          s.prevDress,    s.prevCap,    s.prevMask,    s.prevTool};
}

void putOn(const Outfit& o) {
  auto& s = GamePlay::statics;
  s.currentDress = o.dress;
  s.currentCap = o.cap;
  s.currentMask = o.mask;
  s.currentTool = o.tool;
  s.prevDress = o.prevDress;
  s.prevCap = o.prevCap;
  s.prevMask = o.prevMask;
  s.prevTool = o.prevTool;
}

std::string assetOf(int soundId) {
  for (const auto& row : SoundController_GamePlay::SOUND_TABLE)
    if (row.id == soundId) return std::string(row.assetClass);
  return "(no sound " + std::to_string(soundId) + ")";
}

DressupTest::DressupTest() {
  GamePlay::statics = GamePlay::Statics{};
  SWCClass::resetRunState();
  // Set after the reset, which would otherwise drop it, and before the hub is made.
  GamePlay::statics.soundController = std::make_shared<SoundController_GamePlay>();
  hub = rt::make<GamePlay>();
  stage->addChild(hub);
}

DressupTest::~DressupTest() {
  if (stage && !stage->errors().empty()) ADD_FAILURE() << stage->errors().front();
  GamePlay::statics = GamePlay::Statics{};
}

void DressupTest::showScreen(bool firstVisit) {
  // The flag means the tutorial has been seen, hence the inversion.
  GamePlay::statics.startDressupTutorial = !firstVisit;
  if (screen) {
    // A test may show several screens in turn; the old one gives up its listeners and its place on
    // the hub before the next is made.
    screen->removeListeners();
    hub->removeChild(screen);
  }
  hub->GameState_Lobby = "dressUp";
  screen = rt::make<Dressup_GamePlay>();
  screen->init();
  hub->addChildAt(screen, 0);
  driver.wait(kOpening);
}

rt::Point DressupTest::centerOf(const rt::DisplayObject& o) const {
  // The object's own bounds are local and must be mapped to the stage; the fallback from
  // getBounds(nullptr) is used as it is.
  if (auto own = o.ownBounds()) return o.localToGlobal(own->center());
  auto b = o.getBounds(nullptr);
  if (!b) throw std::runtime_error("no bounds: " + o.name);
  return b->center();
}

void DressupTest::waitFor(const std::function<bool()>& done, const std::string& what,
                          int maxTicks) {
  // The condition is tested before each tick, so one that already holds costs no time.
  for (int i = 0; i < maxTicks && !done(); ++i) driver.wait(1);
  ASSERT_TRUE(done()) << what;
}

void DressupTest::openCategory(const std::string& icon) {
  driver.tap(icon);
  waitFor(
      [this] { return clip("panel1")->currentFrame() == 2 && clip("panel2")->currentFrame() == 2; },
      "the panels show " + icon, 20);
}

void DressupTest::closePanels() {
  driver.tap("btnPanelClose1");
  waitFor([this] { return labelOf("iconPanel") == "end"; }, "the bar is back", 30);
}

void DressupTest::dragTo(const std::string& item, rt::Point to) {
  auto icon = screen->iconOf(item);
  // A failed ASSERT leaves only this function; the calling test carries on.
  ASSERT_TRUE(icon) << item << " is not on show";
  const auto from = centerOf(*icon);
  driver.press(from);
  // Passes through the halfway point, as a finger would: from x 100 to x 300 it moves to 200
  // first.
  driver.move({(from.x + to.x) / 2, (from.y + to.y) / 2});
  driver.move(to);
  driver.release(to);
}

void DressupTest::dragOntoTolly(const std::string& item) {
  dragTo(item, centerOf(*screen->tolly()));
}

void DressupTest::dragOffTolly(const std::string& item) {
  auto figure = screen->tolly()->getBounds(nullptr);
  // Clear of her by 70 to the left: with her left edge at 300, the item is dropped at x 230.
  dragTo(item, {figure->left() - 70, 120});
}

void DressupTest::pressOn(const rt::DisplayObject& o) {
  const auto p = centerOf(o);
  driver.press(p);
  driver.release(p);
}

std::shared_ptr<rt::Clip> DressupTest::clip(const std::string& path) const {
  return screen->clip(path);
}

std::string DressupTest::labelOf(const std::string& path) const {
  auto c = clip(path);
  return c ? c->currentLabel() : "(none)";
}

rt::SoundRecorder& DressupTest::recorder() {
  // A cast to a reference throws std::bad_cast if the stage's sound service is not a recorder.
  return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
}

std::vector<std::string> DressupTest::played() const {
  return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound).playedNames();
}

}  // namespace dressup_testing
