/*
 * Places the curtain, under its instance name, as the only child.
 */
#include "menu/curtain/CurtainScreen_ClinovaIAP.hpp"

#include "menu/curtain/curtain1_32.hpp"

CurtainScreen_ClinovaIAP::CurtainScreen_ClinovaIAP() { place<curtain1_32>("curtainMc"); }
