#pragma once
// Every clip class of the dog's wounds-germs-and-dinner treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_DT1(rt::ClassRegistry& registry);
