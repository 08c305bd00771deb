#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the interstitial strategy module until its subsystem is built.
class AdStrategyModule : public Singleton<AdStrategyModule> {
public:
    void Init() { PlaceholderCalls::Record("AdStrategyModule.Init"); }
};

} // namespace Game
