// Every class of the dress-up's folder is made, ticked and removed without a runtime error.

#include "dressup/DressupSymbols.hpp"
#include "support/symbol_table_test.hpp"

CLINIC_SYMBOL_TABLE_TEST(Dressup, registerDressupSymbols);
