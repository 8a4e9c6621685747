#pragma once
// Every clip class of the paws treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_WCT2(rt::ClassRegistry& registry);
