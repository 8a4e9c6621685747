#pragma once
// Every clip class of the cold treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_YCT2(rt::ClassRegistry& registry);
