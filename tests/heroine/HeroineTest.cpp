/*
 * Gives each figure test a fresh hub state and a screen to stand on, and turns what the display
 * tree shows into plain strings and numbers that tests can compare. The hub's statics belong to
 * the whole process, so they are reset both before and after a test. Screens are handed out as
 * plain clips, and logOf leads from such a clip back to the calls it wrote down.
 */
#include "HeroineTest.hpp"

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"

namespace heroine_testing {

const char* ownerName(Owner owner) {
  switch (owner) {
    case Owner::Floor: return "floor";
    case Owner::Dressup: return "dress-up";
    case Owner::Upgrade: return "upgrade screen";
    default: return "plain screen";
  }
}

// The reset has to come first, since it would throw away a controller put in before it.
HeroineTest::HeroineTest() {
  GamePlay::statics = GamePlay::Statics{};
  GamePlay::statics.soundController = std::make_shared<SoundController_GamePlay>();
}

HeroineTest::~HeroineTest() { GamePlay::statics = GamePlay::Statics{}; }

// Errors gathered by the stage fail a test even when all its own expectations held.
void HeroineTest::TearDown() {
  for (const auto& error : stage->errors()) ADD_FAILURE() << "runtime error: " << error;
}

std::shared_ptr<rt::Clip> HeroineTest::makeScreen(Owner owner) {
  std::shared_ptr<rt::Clip> screen;
  switch (owner) {
    case Owner::Floor: screen = rt::make<FakeFloor>(); break;
    case Owner::Dressup: screen = rt::make<FakeDressup>(); break;
    case Owner::Upgrade: screen = rt::make<FakeUpgrade>(); break;
    default: screen = rt::make<PlainScreen>(); break;
  }
  stage->addChild(screen);
  return screen;
}

// The cast to a reference throws std::bad_cast for a clip that keeps no log; the screens from
// makeScreen all keep one.
CallLog& HeroineTest::logOf(rt::Clip& screen) { return dynamic_cast<CallLog&>(screen); }

void HeroineTest::wear(std::string dress, std::string cap, std::string mask, std::string tool) {
  auto& s = GamePlay::statics;
  s.currentDress = std::move(dress);
  s.currentCap = std::move(cap);
  s.currentMask = std::move(mask);
  s.currentTool = std::move(tool);
}

void HeroineTest::ticks(int n) { driver.wait(n); }

rt::SoundRecorder& HeroineTest::recorder() {
  return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
}

SoundController_GamePlay& HeroineTest::hubSounds() { return *GamePlay::statics.soundController; }

bool HeroineTest::sounding(int id) {
  auto* sound = hubSounds().soundAt(id);
  return sound && sound->_channel && sound->_channel->isPlaying();
}

// Two pieces a and b give "a,b". An anchor that is there but holds nothing gives "", which differs
// from the "-" of a missing anchor.
std::string HeroineTest::wornIn(const rt::Container& pose, std::string_view anchor) {
  auto holder = pose.childAs<rt::Container>(anchor);
  if (!holder) return "-";
  std::string names;
  for (const auto& piece : holder->children()) names += (names.empty() ? "" : ",") + piece->name;
  return names;
}

int HeroineTest::toolFrame(const rt::Container& pose, std::string_view path) {
  auto clip = pose.childAs<rt::Clip>(path);
  return clip ? clip->currentFrame() : 0;
}

// Visits a parent before its children, with the root itself included. A piece that is also a
// container is still searched for pieces inside it.
std::vector<std::string> HeroineTest::piecesIn(const rt::DisplayObject& root) {
  std::vector<std::string> found;
  std::function<void(const rt::DisplayObject&)> walk = [&](const rt::DisplayObject& o) {
    if (dynamic_cast<const WardrobePiece*>(&o)) found.push_back(o.name);
    if (auto* c = dynamic_cast<const rt::Container*>(&o))
      for (const auto& child : c->children()) walk(*child);
  };
  walk(root);
  return found;
}

}  // namespace heroine_testing

namespace heroine_testing {
void HeroineTest::setHearts(int hearts) { GamePlay::statics.heartCollected = hearts; }
}  // namespace heroine_testing
