/*
 * Runs the shared symbol table test against FT1's own registration function.
 */
#include "support/symbol_table_test.hpp"
#include "treatments/fish/FT1/Symbols_FT1.hpp"

CLINIC_SYMBOL_TABLE_TEST(FT1, registerSymbols_FT1);
