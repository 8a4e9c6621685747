/*
 * Runs the shared symbol table checks on registerSymbols_TT2.
 */
#include "support/symbol_table_test.hpp"
#include "treatments/turtle/TT2/Symbols_TT2.hpp"

CLINIC_SYMBOL_TABLE_TEST(TT2, registerSymbols_TT2);
