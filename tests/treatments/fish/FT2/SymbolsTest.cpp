/*
 * Runs the shared symbol table checks on what registerSymbols_FT2 registers.
 */
#include "support/symbol_table_test.hpp"
#include "treatments/fish/FT2/Symbols_FT2.hpp"

CLINIC_SYMBOL_TABLE_TEST(FT2, registerSymbols_FT2);
