#include "hub/GamePlaySymbols.hpp"

void registerGamePlaySymbols(rt::ClassRegistry&) {}
