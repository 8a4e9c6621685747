#pragma once
// Every clip class of the goldfish's bones-and-cut treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_FT2(rt::ClassRegistry& registry);
