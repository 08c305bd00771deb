#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include <string>

namespace Game {

// Stand-in for the tutorial guide until its subsystem is built.
class GuideMgr : public Singleton<GuideMgr> {
public:
    static constexpr int kDragAction = 1; // GuideActionType Drag

    void Tick() { PlaceholderCalls::Record("GuideMgr.Tick"); }
    void CloseGuideOnEvent(int action) {
        PlaceholderCalls::Record("GuideMgr.CloseGuideOnEvent(" + std::to_string(action) + ")");
    }
};

} // namespace Game
