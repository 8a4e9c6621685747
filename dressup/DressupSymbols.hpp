#pragma once
// Every class of the dress-up screen by its class name, for the hub's registration block.

#include "rt/class_registry.hpp"

void registerDressupSymbols(rt::ClassRegistry& registry);
