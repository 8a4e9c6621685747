#pragma once
// What a treatment reads and writes on the shell, in one place: the scene's code says what it
// means (the lift return, the hearts, the pet's happy flag) and this says where it lives.

#include <string>

// The pet's cured flag on the shell (<pet>happy), or nullptr for an unknown pet key.
bool* happyFlagOf(const std::string& petKey);
