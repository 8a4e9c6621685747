#pragma once
// Every clip class of the second budgie treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_BT2(rt::ClassRegistry& registry);
