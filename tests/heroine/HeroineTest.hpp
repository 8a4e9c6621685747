#pragma once
// Tolly's figures on a test stage, shown by small stand-ins of the screens that own them:
// a floor, a dress-up and an upgrade screen that write down every call a pose makes, and a
// plain screen of no owner class. The hub's statics start fresh, with the hub's sound
// controller on the stage's sound recorder.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "heroine/TollyOwner.hpp"
#include "heroine/Tolly_Dressup.hpp"
#include "rt/clip.hpp"
#include "rt/sound_recorder.hpp"
#include "support/stage_fixture.hpp"

class SoundController_GamePlay;

namespace heroine_testing {

// What every stand-in screen does with the calls it receives: writes them down
// ("afterExp", "playEffects:thanks") and then runs `onCall`, if set.
struct CallLog {
  std::vector<std::string> calls;
  std::function<void(const std::string&)> onCall;
  void record(std::string call) {
    calls.push_back(call);
    if (onCall) onCall(call);
  }
};

class FakeFloor : public rt::Clip, public FloorTollyOwner, public CallLog {
 public:
  void afterExp() override { record("afterExp"); }
  void afterWelcome() override { record("afterWelcome"); }
  void afterEat() override { record("afterEat"); }
  void afterLookpet() override { record("afterLookpet"); }
  void afterNo() override { record("afterNo"); }
  void afterThanks() override { record("afterThanks"); }
  void afterHurray() override { record("afterHurray"); }
  void afterLaugh() override { record("afterLaugh"); }
  void playEffects(const std::string& cue) override { record("playEffects:" + cue); }
};

class FakeDressup : public rt::Clip, public DressupTollyOwner, public CallLog {
 public:
  void afterExp() override { record("afterExp"); }
  void afterThanks() override { record("afterThanks"); }
  void afterLaugh() override { record("afterLaugh"); }
  void playRandomHappySound() override { record("playRandomHappySound"); }
  void playEffects(const std::string& cue) override { record("playEffects:" + cue); }
};

class FakeUpgrade : public rt::Clip, public UpgradeTollyOwner, public CallLog {
 public:
  void afterExp() override { record("afterExp"); }
};

// A screen of no owner class.
class PlainScreen : public rt::Clip, public CallLog {};

enum class Owner { Floor, Dressup, Upgrade, Plain };
const char* ownerName(Owner owner);

class HeroineTest : public testing_support::StageTest {
 protected:
  HeroineTest();
  ~HeroineTest() override;
  void TearDown() override;

  // A screen of the given kind on the stage; its call log.
  std::shared_ptr<rt::Clip> makeScreen(Owner owner);
  static CallLog& logOf(rt::Clip& screen);

  // Puts a figure on a screen of the stage.
  template <class Figure>
  std::shared_ptr<Figure> show(const std::shared_ptr<rt::Clip>& screen) {
    auto figure = rt::make<Figure>();
    screen->addChild(figure);
    return figure;
  }

  // The hub's current items.
  static void wear(std::string dress, std::string cap, std::string mask, std::string tool);
  static void setHearts(int hearts);

  void ticks(int n);
  rt::SoundRecorder& recorder();
  SoundController_GamePlay& hubSounds();
  // Whether the hub's effect holds a channel (played and neither stopped nor finished).
  bool sounding(int id);

  // The names of the pieces in a pose's anchor, in order, joined by ","; "-" when the pose
  // lacks the anchor.
  static std::string wornIn(const rt::Container& pose, std::string_view anchor);
  // The frame of a pose's tool clip; 0 when the pose lacks it.
  static int toolFrame(const rt::Container& pose, std::string_view path);
  // Every piece inside a subtree, by name.
  static std::vector<std::string> piecesIn(const rt::DisplayObject& root);
};

}  // namespace heroine_testing
