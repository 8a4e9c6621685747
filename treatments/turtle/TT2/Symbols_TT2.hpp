#pragma once
// Every clip class of the turtle's thorns-glass-and-stitches treatment, registered by its class
// name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_TT2(rt::ClassRegistry& registry);
