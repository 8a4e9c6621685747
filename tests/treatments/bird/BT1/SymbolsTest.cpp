/*
 * Runs the shared symbol table test on what registerSymbols_BT1 registers.
 */
#include "support/symbol_table_test.hpp"
#include "treatments/bird/BT1/Symbols_BT1.hpp"

CLINIC_SYMBOL_TABLE_TEST(BT1, registerSymbols_BT1);
