#pragma once
// What the window run and the headless run share: the module folder, the shell on the stage.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "rt/stage.hpp"
#include "shell/SWCClass.hpp"

// modules/ beside the executable.
std::filesystem::path moduleFolderBesideExecutable(const char* argv0);

// A seed from the clock, for runs that were given none and need not repeat.
std::uint64_t clockSeed();

// Opens the module of `key` at once, with the run state's clock mode as given.
void openModule(SWCClass& shell, const std::string& key, bool clockMode);

// Seeds the random source, makes the shell and puts it on the stage.
std::shared_ptr<SWCClass> startGame(rt::Stage& stage, const std::filesystem::path& moduleFolder,
                                    std::uint64_t seed);

// Where a driver's dotted paths start: the module the shell shows, or the shell before the first.
std::function<std::shared_ptr<rt::DisplayObject>()> shownModuleOf(
    const std::shared_ptr<SWCClass>& shell);
