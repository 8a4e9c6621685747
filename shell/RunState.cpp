// The shell's class-wide state: the run state shared between modules.
#include "shell/SWCClass.hpp"

// These start values are repeated in resetRunState(); change both together, or a second shell in
// the same process starts differently from the first.
bool SWCClass::musicOffMain = false;
bool SWCClass::soundOffMain = false;
bool SWCClass::isHome = false;
bool SWCClass::canBackApp = true;
bool SWCClass::isClockMode = false;
bool SWCClass::isLiftReturn = false;
int SWCClass::clockheartCollected = 0;
bool SWCClass::birdhappy = false;
bool SWCClass::doghappy = false;
bool SWCClass::fishhappy = false;
bool SWCClass::parrothappy = false;
bool SWCClass::rabbithappy = false;
bool SWCClass::turtlehappy = false;
bool SWCClass::wcathappy = false;
bool SWCClass::ycathappy = false;
bool SWCClass::isHandleDeactive = false;
std::string SWCClass::GameState = "menu";
// Empty until the SWCClass constructor makes one.
std::unique_ptr<SoundController> SWCClass::soundController;

// Leaves soundController alone: the constructor replaces it after this call. The flags are
// class-wide, so without this reset a new shell would inherit the previous one's cured pets and
// hearts.
void SWCClass::resetRunState() {
  musicOffMain = false;
  soundOffMain = false;
  isHome = false;
  canBackApp = true;
  isClockMode = false;
  isLiftReturn = false;
  clockheartCollected = 0;
  birdhappy = doghappy = fishhappy = parrothappy = false;
  rabbithappy = turtlehappy = wcathappy = ycathappy = false;
  isHandleDeactive = false;
  GameState = "menu";
}
