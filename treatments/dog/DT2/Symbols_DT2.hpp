#pragma once
// Every clip class of the dog's ear treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_DT2(rt::ClassRegistry& registry);
