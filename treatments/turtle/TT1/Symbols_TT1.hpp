#pragma once
// Every clip class of the turtle's shell-and-bones treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_TT1(rt::ClassRegistry& registry);
