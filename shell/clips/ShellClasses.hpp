#pragma once
// The shell's own symbols, registered before any module is read, so that their names stay
// the shell's for the whole run.

#include "rt/class_registry.hpp"
#include "shell/ShellExport.hpp"

CLINIC_SHELL_API void registerShellClasses(rt::ClassRegistry& registry);
