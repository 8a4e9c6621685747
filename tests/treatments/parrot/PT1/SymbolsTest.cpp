/*
 * Runs the shared symbol-table checks on what registerSymbols_PT1 registers for PT1.
 */
#include "support/symbol_table_test.hpp"
#include "treatments/parrot/PT1/Symbols_PT1.hpp"

CLINIC_SYMBOL_TABLE_TEST(PT1, registerSymbols_PT1);
