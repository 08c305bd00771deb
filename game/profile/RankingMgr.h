#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include <functional>
#include <string>

namespace Game {

// Stand-in for the ranking module until its subsystem is built.
class RankingMgr : public Singleton<RankingMgr> {
public:
    void Init() { PlaceholderCalls::Record("RankingMgr.Init"); }
    void ReportRanking(int like, int levelId, int, int, int, std::function<void()> = nullptr) {
        PlaceholderCalls::Record("RankingMgr.ReportRanking(" + std::to_string(like) + "," + std::to_string(levelId) +
                                 ")");
    }
};

} // namespace Game
