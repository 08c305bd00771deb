#pragma once

#include "game/core/PlaceholderCalls.h"

namespace Game {

// Stand-in for the local save until its subsystem is built.
class LocalSave {
public:
    static LocalSave& Instance() {
        static LocalSave instance;
        return instance;
    }
    void Init() { PlaceholderCalls::Record("LocalSave.Init"); }
};

} // namespace Game
