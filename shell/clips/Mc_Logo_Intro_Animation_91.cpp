/*
 * Scales and moves the logo over a fixed sky, then stops on the last frame and sets two sibling
 * clips on the shell playing.
 */
#include "shell/clips/Mc_Logo_Intro_Animation_91.hpp"

#include "shell/clips/ShellLooks.hpp"
#include "shell/clips/Symbol105_8.hpp"

Mc_Logo_Intro_Animation_91::Mc_Logo_Intro_Animation_91() {
  frames(LAST_FRAME);
  place("sky", rt::Look::rect({0, 0, 800, 480}, shell_looks::SKY));
  place<Symbol105_8>("logo")
      .at(1, {400, 230, 0.2, 0.2, 0, 0})
      .at(30, {400, 230, 1, 1, 0, 1})
      .at(100, {400, 230, 1, 1, 0, 1})
      .at(LAST_FRAME, {400, 100, 0.6, 0.6, 0, 1});
  action(LAST_FRAME, [this] { startPreloader(); });
}

void Mc_Logo_Intro_Animation_91::startPreloader() {
  stop();
  auto* shell = dynamic_cast<rt::Clip*>(parent());
  if (!shell) return;
  for (const char* name : {"mc2", "bar"}) {
    // Frame 1 of the hint strip and of the panel stops the timeline, so they are started from
    // frame 2.
    if (auto clip = shell->childAs<rt::Clip>(name)) clip->gotoAndPlay(2);
  }
}
