#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the reference-counted asset load module until its subsystem is built.
class ResLoadMgr : public Singleton<ResLoadMgr> {
public:
    void ReleaseAll() { PlaceholderCalls::Record("ResLoadMgr.ReleaseAll"); }
    void ClearSingleton() override {
        Singleton::ClearSingleton();
        ReleaseAll();
    }
};

} // namespace Game
