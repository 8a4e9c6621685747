/*
 * Slides the four title controls in from beyond the edges of the picture between frames 2 and 10,
 * leaving frame 1 empty.
 */
#include "menu/intro/UIappear_86.hpp"

#include "menu/moregames/mc_moreGames_113.hpp"
#include "menu/settings/settingsbuton_87.hpp"
#include "shell/art/Placeholder.hpp"

UIappear_86::UIappear_86() {
  using namespace art;
  using rt::Look;
  stop();
  frames(END);
  label(STOP, "stop");
  label(END, "end");
  place("BtnPlay",
        button(captioned(Look::round(box(210, 90), color::play), "PLAY", 44, color::white)), 2)
      .at(2, {400, 560})
      .at(8, {400, 290, 1.1, 1.1})
      .at(STOP, {400, 300});
  place("BtnRate", button(captioned(Look::round(box(170, 50), color::gold), "Rate us", 22)), 2)
      .at(2, {400, 560})
      .at(STOP, {400, 408});
  place<settingsbuton_87>("BtnSetting", 2).at(2, {45, -60}).at(STOP, {55, 46});
  place<mc_moreGames_113>("btnMoreGames", 2).at(2, {860, 46}).at(STOP, {735, 46});
  // A run from frame 2 halts here and does not reach END, which is entered by a jump; each of the
  // two frames therefore needs its own stop.
  action(STOP, [this] { stop(); });
  action(END, [this] { stop(); });
}
