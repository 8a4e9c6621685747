/*
 * Runs the shared symbol table test on what registerSymbols_TT1 registers.
 */
#include "support/symbol_table_test.hpp"
#include "treatments/turtle/TT1/Symbols_TT1.hpp"

CLINIC_SYMBOL_TABLE_TEST(TT1, registerSymbols_TT1);
