#pragma once
// Every clip class of the goldfish's water-and-heart treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_FT1(rt::ClassRegistry& registry);
