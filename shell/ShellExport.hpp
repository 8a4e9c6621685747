#pragma once
// Modules are built with hidden symbols; the shell's classes they use stay visible, so that
// every module shares one SWCClass, one LoadedModule and one copy of the shell's class-wide state.
#define CLINIC_SHELL_API __attribute__((visibility("default")))
