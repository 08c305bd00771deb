/*
 * Carries a window name, a type-erased argument and a theme mode to the arriving scene logic;
 * const members fix all three at construction.
 */
#pragma once

#include <any>
#include <string>

namespace Game {

enum class ThemeSceneMode {
    None = 0,
    Normal = 1,
    FinishSet = 2
};

// What the arriving scene logic should open.
struct SceneSwitchArgs {
    SceneSwitchArgs(std::string window, std::any argument, ThemeSceneMode sceneMode)
        : windowName(std::move(window)), windowArg(std::move(argument)), mode(sceneMode) {}

    const std::string windowName;
    const std::any windowArg;
    const ThemeSceneMode mode;
};

} // namespace Game
