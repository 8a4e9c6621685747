#pragma once
// The treatment's symbols by class name.

namespace rt {
class ClassRegistry;
}

void registerSymbols_YCT1(rt::ClassRegistry& registry);
