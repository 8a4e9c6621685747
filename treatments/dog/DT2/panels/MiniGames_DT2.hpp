#pragma once
// The two mini-games over the scene: the zoom clip that opens the earbud maze and closes both
// games, the dimming patch, the maze (its board with seven dust specks, its walls, the earbud),
// and the bacteria game (its backdrop, the bacteria and their burst).

#include "rt/clip.hpp"

// The zoom clip: 1 closed; 2 to 4 zoom in (at 4 the maze opens); "goback" 5 to 7 zooms out;
// 7 ("miniGameEnd") closed again. Its `inminigame` shows "earbud" or "injection" as it zooms.
class Mc_pet_minigame_212 : public rt::Clip {
 public:
  static constexpr int OPEN = 4;
  static constexpr int CLOSED = 7;
  Mc_pet_minigame_212();
};

// The picture inside the zoom clip: "earbud" (the maze with dust1..dust7), "injection" (the ear
// with bact1..bact9).
class MiniGameInside_DT2 : public rt::Clip {
 public:
  MiniGameInside_DT2();
};

// The dimming over the scene while a game runs: 1 shown (it takes the presses meant for what lies
// beneath), "blank" nothing.
class BlackPatch_DT2 : public rt::Clip {
 public:
  BlackPatch_DT2();
};

// The maze's board: 1 the board and its dust specks dust1..dust7, "blank" nothing.
class MazeBoard_DT2 : public rt::Clip {
 public:
  MazeBoard_DT2();
};

// The maze's walls, hit-tested by their exact shape (a wall is where the earbud must not go).
class MazeWalls_DT2 : public rt::Clip {
 public:
  MazeWalls_DT2();
};

// The earbud of the maze: 1 still; 2 to 5 blink round until it is pressed.
class cottonwoolusep_226 : public rt::Clip {
 public:
  cottonwoolusep_226();
};

// The backdrop of the bacteria game: 1 the inside of the ear, "blank" nothing.
class InjectionBoard_DT2 : public rt::Clip {
 public:
  InjectionBoard_DT2();
};

// A bacterium: 1 alive; "burst" bursting (its burst clip turns it to "blank" at its end); "blank".
class Bacterium_DT2 : public rt::Clip {
 public:
  Bacterium_DT2();
};

// A bacterium bursting, with its splash `water1`: at 5 it has burst.
class gumssscopy_216 : public rt::Clip {
 public:
  static constexpr int END = 5;
  gumssscopy_216();
};
