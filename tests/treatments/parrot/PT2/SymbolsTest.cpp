/*
 * Runs the shared symbol table checks on PT2's symbol registration.
 */
#include "support/symbol_table_test.hpp"
#include "treatments/parrot/PT2/Symbols_PT2.hpp"

CLINIC_SYMBOL_TABLE_TEST(PT2, registerSymbols_PT2);
