#pragma once
// Every clip class of the parrot's wing-and-wounds treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_PT2(rt::ClassRegistry& registry);
