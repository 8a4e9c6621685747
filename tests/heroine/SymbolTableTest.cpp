// Every class of the heroine's folder is made, ticked and removed without a runtime error.

#include "heroine/HeroineSymbols.hpp"
#include "support/symbol_table_test.hpp"

CLINIC_SYMBOL_TABLE_TEST(Heroine, registerHeroineSymbols);
