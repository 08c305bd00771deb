#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the ranking module until its subsystem is built.
class RankingMgr : public Singleton<RankingMgr> {
public:
    void Init() { PlaceholderCalls::Record("RankingMgr.Init"); }
};

} // namespace Game
