#include "hub/sound/SoundSymbol_GamePlay.hpp"

#include "hub/GamePlay.hpp"
#include "hub/sound/SoundController_GamePlay.hpp"
#include "shell/art/Placeholder.hpp"
#include "shell/kit/ModuleSounds.hpp"

namespace {
using Sounds = ModuleSounds<GamePlay>;
}  // namespace

HubSoundSwitch::HubSoundSwitch(std::string offName, std::string onName, const std::string& what,
                               bool isOff)
    : offName_(std::move(offName)), onName_(std::move(onName)) {
  using namespace art;
  using rt::Look;
  frames(OFF);
  place(offName_, button(captioned(Look::round(box(150, 40), 0xA5D6A7), what + ": on", 17)), ON,
        ON);
  place(onName_,
        button(captioned(Look::round(box(150, 40), 0xCFD8DC), what + ": off", 17, 0x616161)), OFF,
        OFF);
  gotoAndStop(isOff ? OFF : ON);
  addEventListener(rt::MouseEvent::CLICK, this, &HubSoundSwitch::onClick);
}

void HubSoundSwitch::onClick(rt::MouseEvent& event) {
  const std::string tapped = event.target ? event.target->name : std::string();
  if (tapped != offName_ && tapped != onName_) return;
  const bool off = tapped == offName_;
  gotoAndStop(off ? OFF : ON);
  turn(off);
}

SoundSymbol_GamePlay::SoundSymbol_GamePlay()
    : HubSoundSwitch("s1", "s2", "Music", GamePlay::statics.musicOff) {}

void SoundSymbol_GamePlay::turn(bool off) { Sounds::setMusicOff(off); }

SoundSymbol1_GamePlay::SoundSymbol1_GamePlay()
    : HubSoundSwitch("s3", "s4", "Sound", GamePlay::statics.soundOff) {}

void SoundSymbol1_GamePlay::turn(bool off) { Sounds::setSoundOff(off); }
