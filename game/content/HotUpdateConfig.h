#pragma once

namespace Game {

// Stand-in for the content-update settings until its subsystem is built.
struct HotUpdateConfig {
    // Off: scenes are built-in scenes loaded by name, assets come from the built-in resources.
    static inline bool hotUpdate = false;
};

} // namespace Game
