/*
 * Puts registerSymbols_DT2 through the shared symbol table test, under the name DT2.
 */
#include "support/symbol_table_test.hpp"
#include "treatments/dog/DT2/Symbols_DT2.hpp"

CLINIC_SYMBOL_TABLE_TEST(DT2, registerSymbols_DT2);
