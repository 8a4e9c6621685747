#pragma once
// A volume and a pan, as handed to a channel. The volume is on the 0..1 scale here; a gain
// may take it above 1, which is passed on unchanged (the channel clamps it).

struct SoundTransform {
  double volume = 1;
  double pan = 0;
};
