/*
 * Runs the framework's symbol table test over what registerSymbols_YCT2 registers.
 */
#include "support/symbol_table_test.hpp"
#include "treatments/ycat/YCT2/Symbols_YCT2.hpp"

CLINIC_SYMBOL_TABLE_TEST(YCT2, registerSymbols_YCT2);
