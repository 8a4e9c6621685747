// What every module takes from the kit: its sounds by its class-wide controller and switches,
// per-row levels, screens laid on top, taps by name and symbols by their own names.
#include <gtest/gtest.h>

#include <stdexcept>

#include "rt/class_registry.hpp"
#include "rt/sound_recorder.hpp"
#include "rt/stage.hpp"
#include "shell/kit/ModuleSounds.hpp"
#include "shell/kit/Screens.hpp"
#include "shell/kit/TapTable.hpp"
#include "support/stage_fixture.hpp"

namespace shell_testing {
namespace {

using Kind = rt::SoundLogEntry::Kind;

class SoundController_Kit : public SoundControllerBase {
 public:
  static constexpr int MUSIC_THEME = 0;
  static constexpr int SOUND_CLICK = 0;
  static constexpr int SOUND_SIREN = 1;
  SoundController_Kit();
};
constexpr SoundRow kMusics[] = {{SoundController_Kit::MUSIC_THEME, "Theme_Kit", 1, true}};
// The siren has a gain of 0.5, so the volume test can tell gain and level apart; the click names
// no gain and plays at the full volume.
constexpr SoundRow kSounds[] = {{SoundController_Kit::SOUND_CLICK, "Click_Kit"},
                                {SoundController_Kit::SOUND_SIREN, "Siren_Kit", 0.5, true}};
SoundController_Kit::SoundController_Kit() : SoundControllerBase(kMusics, kSounds) {}

// A document class as far as the kit reaches it: its class-wide state.
struct KitModule {
  struct Statics {
    // The written constructor allows statics to be defined inside KitModule. An implicit one would
    // need the member initialisers before the enclosing class is complete, which compilers reject.
    Statics() {}
    std::shared_ptr<SoundController_Kit> soundController;
    bool musicOff = false;
    bool soundOff = false;
  };
  static inline Statics statics;
};
using Sounds = ModuleSounds<KitModule>;

class ModuleKit : public testing_support::StageTest {
 protected:
  // The statics outlive each test, so they are reset on both sides. The reset on the way out also
  // drops this reference to the controller before the base fixture is destroyed.
  ModuleKit() { KitModule::statics = KitModule::Statics{}; }
  ~ModuleKit() override {
    KitModule::statics = KitModule::Statics{};
    SWCClass::resetRunState();
  }
  rt::SoundRecorder& recorder() {
    // The cast to a reference throws std::bad_cast if the stage's sound service is not a recorder,
    // rather than giving a null to follow.
    return dynamic_cast<rt::SoundRecorder&>(*stage->services().sound);
  }
  // The last Play or Volume entry for the name wins, so this gives the current level after later
  // changes. It returns -1 if the sound was never logged, which no expected volume equals.
  double lastVolume(const char* name) {
    double v = -1;
    for (const auto& e : recorder().log)
      if (e.sound == name && (e.kind == Kind::Play || e.kind == Kind::Volume)) v = e.volume;
    return v;
  }
};

TEST_F(ModuleKit, BeforeMainMadeTheControllerEveryCallDoesNothing) {
  Sounds::play(Sounds::SOUND_CLICK);
  Sounds::playMusic(Sounds::MUSIC_THEME);
  Sounds::applySwitches();
  Sounds::stopAll();
  EXPECT_TRUE(recorder().log.empty());
}

TEST_F(ModuleKit, SwitchesComeFromTheShellAndGiveTheVolumes) {
  KitModule::statics.soundController = std::make_shared<SoundController_Kit>();
  auto& c = *KitModule::statics.soundController;
  SWCClass::musicOffMain = true;
  Sounds::copyShellSwitches();
  EXPECT_TRUE(KitModule::statics.musicOff);
  EXPECT_FALSE(KitModule::statics.soundOff);
  Sounds::applySwitches();
  EXPECT_DOUBLE_EQ(c._musicTransform.volume, 0);
  EXPECT_DOUBLE_EQ(c._soundTransform.volume, 0.8);
  Sounds::silence();
  EXPECT_DOUBLE_EQ(c._soundTransform.volume, 0);
  // No applySwitches follows these two setters, yet the music is back at 0.8 below: changing a
  // switch also changes the volume.
  Sounds::setMusicOff(false);
  Sounds::setSoundOff(true);
  Sounds::handSwitchesToShell();
  EXPECT_FALSE(SWCClass::musicOffMain);
  EXPECT_TRUE(SWCClass::soundOffMain);
  EXPECT_DOUBLE_EQ(c._musicTransform.volume, 0.8);
}

TEST_F(ModuleKit, ARowsLevelScalesItsEffectAtStartAndAfterVolumeChanges) {
  KitModule::statics.soundController = std::make_shared<SoundController_Kit>();
  auto& c = *KitModule::statics.soundController;
  c.setSoundVolume(80);
  c.setSoundLevel(Sounds::SOUND_SIREN, 50);
  Sounds::play(Sounds::SOUND_SIREN);
  Sounds::play(Sounds::SOUND_CLICK);
  // The volume of 80 becomes 0.8, the row's gain is 0.5 and the level of 50 gives another 0.5, so
  // the siren plays at 0.2.
  EXPECT_DOUBLE_EQ(lastVolume("Siren_Kit"), 0.8 * 0.5 * 0.5) << "volume x gain x level";
  EXPECT_DOUBLE_EQ(lastVolume("Click_Kit"), 0.8) << "other rows keep their full level";
  c.setSoundVolume(0);
  c.setSoundLevel(Sounds::SOUND_SIREN, 100);
  EXPECT_DOUBLE_EQ(lastVolume("Siren_Kit"), 0) << "a level never lifts a muted effect";
  c.setSoundVolume(80);
  // The level of 100 set while muted was remembered, so restoring the volume gives 0.8 x 0.5 = 0.4
  // without setting the level again.
  EXPECT_DOUBLE_EQ(lastVolume("Siren_Kit"), 0.8 * 0.5);
  // Levels are held within 0 to 100: 250 is stored as 100 and -3 as 0.
  c.setSoundLevel(Sounds::SOUND_SIREN, 250);
  EXPECT_EQ(c.soundLevel(Sounds::SOUND_SIREN), 100);
  c.setSoundLevel(Sounds::SOUND_SIREN, -3);
  EXPECT_EQ(c.soundLevel(Sounds::SOUND_SIREN), 0);
  EXPECT_EQ(c.soundLevel(7), 100) << "an id without a row";
}

class Screen : public rt::Clip {
 public:
  int taps = 0;
  void tapped() { ++taps; }
};

TEST_F(ModuleKit, AScreenIsMadeOnceShownOnTopAndTakenDown) {
  auto holder = rt::make<rt::Clip>("holder");
  stage->addChild(holder);
  holder->addChild(rt::make<rt::Clip>("below"));
  std::shared_ptr<Screen> screen;
  Screen& shown = showOnTop(*holder, screen, "popup");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->name, "popup");
  EXPECT_EQ(holder->getChildAt(holder->numChildren() - 1), screen);
  holder->addChild(rt::make<rt::Clip>("above"));
  // "above" now covers the screen, so this call must raise the same object. The count of 3 below
  // shows that it was moved and not added twice.
  EXPECT_EQ(&showOnTop(*holder, screen, "popup"), &shown) << "made once, raised again";
  EXPECT_EQ(holder->getChildAt(holder->numChildren() - 1), screen);
  EXPECT_EQ(holder->numChildren(), 3);
  std::weak_ptr<Screen> gone = screen;
  takeDown(screen);
  EXPECT_FALSE(screen);
  EXPECT_EQ(holder->child("popup"), nullptr);
  takeDown(screen);  // nothing to take down: nothing happens
  // takeDown has emptied the caller's pointer and removed the child; after collect, the expired
  // weak pointer shows that no other owner is left.
  stage->collect();
  EXPECT_TRUE(gone.expired());
}

TEST_F(ModuleKit, TapsRunTheirRowByTheTappedName) {
  // A row's action may be a member function or a lambda taking the target. The two hits add 1 and
  // 10, so the total of 11 also shows that the unknown and empty names ran nothing.
  static const TapTable<Screen> taps{
      {"BtnA", &Screen::tapped},
      {"BtnB", [](Screen& s) { s.taps += 10; }},
  };
  Screen s;
  EXPECT_TRUE(taps.run(s, "BtnA"));
  EXPECT_TRUE(taps.run(s, "BtnB"));
  EXPECT_FALSE(taps.run(s, "BtnC"));
  EXPECT_FALSE(taps.run(s, ""));
  EXPECT_EQ(s.taps, 11);
}

class Welcome_Kit : public rt::Clip {};
class curtain_Kit_1 : public rt::Clip {};

TEST(SymbolRegistration, EachClassUnderItsOwnNameAndTheNamesListed) {
  rt::ClassRegistry r;
  CLINIC_SYMBOLS(r, Welcome_Kit, curtain_Kit_1);
  EXPECT_EQ(r.names(), (std::vector<std::string>{"Welcome_Kit", "curtain_Kit_1"}));
  // One class is given with two names, and a list whose lengths differ must throw rather than
  // register part of it unnoticed.
  EXPECT_THROW(r.addAll<Welcome_Kit>("Welcome_Kit, curtain_Kit_1"), std::logic_error);
}

}  // namespace
}  // namespace shell_testing
