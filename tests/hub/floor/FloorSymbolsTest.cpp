/*
 * Runs the shared symbol table test on the registrations made by registerFloorSymbols.
 */
#include "hub/floor/FloorSymbols.hpp"
#include "support/symbol_table_test.hpp"

CLINIC_SYMBOL_TABLE_TEST(Floor, registerFloorSymbols);
