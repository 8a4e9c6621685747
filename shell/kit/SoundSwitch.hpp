#pragma once
// A module's music or effects switch, as the title menu and the floor's settings panel show
// them: frame ON shows the switch on with its button that turns it off, frame OFF the other way
// round. A click on either button shows the new state and turns the module's switch (the volume
// at once); the shell's own switches are written when the module hands over.
//
//   SoundSymbol_ClinovaIAP::SoundSymbol_ClinovaIAP()
//       : SoundSwitch("s1", "s2", "Music", {210, 42, 18}, ClinovaIAP::statics.musicOff,
//                     &ModuleSounds<ClinovaIAP>::setMusicOff) {}

#include <string>

#include "rt/clip.hpp"
#include "rt/event.hpp"
#include "shell/ShellExport.hpp"

class CLINIC_SHELL_API SoundSwitch : public rt::Clip {
 public:
  static constexpr int ON = 1;
  static constexpr int OFF = 2;
  // The buttons' size and caption size.
  struct Size {
    double width;
    double height;
    int fontSize;
  };

  void onClick(rt::MouseEvent& event);

 protected:
  // offName/onName: the instance names of the buttons that turn it off and on; what: "Music";
  // turn: the module's switch, ModuleSounds<Module>::setMusicOff or setSoundOff.
  SoundSwitch(std::string offName, std::string onName, const std::string& what, Size size,
              bool isOff, void (*turn)(bool off));

 private:
  std::string offName_;
  std::string onName_;
  void (*turn_)(bool off);
};
