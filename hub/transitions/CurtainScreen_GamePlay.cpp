/*
 * Places the curtain as a direct child, which puts the hub two owners above it.
 */
#include "hub/transitions/CurtainScreen_GamePlay.hpp"

#include "hub/transitions/curtain1_547.hpp"

CurtainScreen_GamePlay::CurtainScreen_GamePlay() { place<curtain1_547>("curtain"); }
