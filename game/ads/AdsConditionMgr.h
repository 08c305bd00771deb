#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the ad placement rules module until its subsystem is built.
class AdsConditionMgr : public Singleton<AdsConditionMgr> {
public:
    void Init() { PlaceholderCalls::Record("AdsConditionMgr.Init"); }
    void MoveAdChoiceKeys() { PlaceholderCalls::Record("AdsConditionMgr.MoveAdChoiceKeys"); }
};

} // namespace Game
