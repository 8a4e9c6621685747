#pragma once
// Every clip class of the teeth treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_RT2(rt::ClassRegistry& registry);
