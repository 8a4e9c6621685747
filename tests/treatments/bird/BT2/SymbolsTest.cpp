/*
 * Expands the shared symbol table test for BT2, passing it registerSymbols_BT2.
 */
#include "support/symbol_table_test.hpp"
#include "treatments/bird/BT2/Symbols_BT2.hpp"

CLINIC_SYMBOL_TABLE_TEST(BT2, registerSymbols_BT2);
