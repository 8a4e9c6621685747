// Every class of the hub is made, shown, ticked and taken off without a runtime error.

#include "hub/GamePlaySymbols.hpp"
#include "support/symbol_table_test.hpp"

CLINIC_SYMBOL_TABLE_TEST(GamePlay, registerGamePlaySymbols);
