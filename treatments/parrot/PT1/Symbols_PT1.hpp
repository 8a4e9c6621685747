#pragma once
// Every clip class of the parrot's heart-and-blood treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_PT1(rt::ClassRegistry& registry);
