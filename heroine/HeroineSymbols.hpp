#pragma once
// Every class of Tolly's figures by its class name, for the hub's registration block and for
// layouts that make figures by name.

#include "rt/class_registry.hpp"

void registerHeroineSymbols(rt::ClassRegistry& registry);
