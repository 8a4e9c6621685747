#pragma once
// Every clip class of the budgie's stomach-ache treatment, registered by its class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_BT1(rt::ClassRegistry& registry);
