#include "hub/floor/Step_GamePlay.hpp"

void Step_GamePlay::dressFigure(rt::Clip&) {}
