#pragma once
// Every class of the title menu by its class name, for the module's registration block and
// for tests that show the menu without reading its library.

#include "rt/class_registry.hpp"

// The menu's clips and screens; the document class is registered apart.
void registerClinovaIAPSymbols(rt::ClassRegistry& registry);
