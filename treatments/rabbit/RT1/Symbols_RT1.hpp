#pragma once
// Every clip class of the dusty rabbit's treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_RT1(rt::ClassRegistry& registry);
