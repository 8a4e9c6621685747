#pragma once
// Every clip class of the burns treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_WCT1(rt::ClassRegistry& registry);
