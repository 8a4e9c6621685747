// Every class of the title menu is made, ticked and removed without an error.

#include "menu/ClinovaIAPSymbols.hpp"
#include "support/symbol_table_test.hpp"

CLINIC_SYMBOL_TABLE_TEST(ClinovaIAP, registerClinovaIAPSymbols);
