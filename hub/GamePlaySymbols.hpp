#pragma once
// Every class of the hub by its class name, for the module's registration block and for tests
// that show the hub without reading its library.

#include "rt/class_registry.hpp"

// The hub's screens and clips; the document class is registered apart.
void registerGamePlaySymbols(rt::ClassRegistry& registry);
