#pragma once
// Straight calls on the treatment's class-wide controller, for the sounds that are not cue
// words (they sound even once the treatment is over). Nothing happens before the module's Main.

void playSound_YCT1(int id);
void stopSound_YCT1(int id);
