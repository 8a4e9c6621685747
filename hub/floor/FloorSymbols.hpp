#pragma once
// Every class of the floor by its class name.

#include "rt/class_registry.hpp"

void registerFloorSymbols(rt::ClassRegistry& registry);
