#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include <string>

namespace Game {

// Stand-in for the tutorial guide until its subsystem is built: no guide runs; guides and
// hand hints asked for are recorded ("GuideMgr.ShowGuide(19)").
class GuideMgr : public Singleton<GuideMgr> {
public:
    static constexpr int kDragAction = 1; // GuideActionType Drag

    void Tick() { PlaceholderCalls::Record("GuideMgr.Tick"); }
    void CloseGuideOnEvent(int action) {
        PlaceholderCalls::Record("GuideMgr.CloseGuideOnEvent(" + std::to_string(action) + ")");
    }
    bool IsGuideShowing() const { return guideShowing; }
    // True while the player level is below 6.
    bool IsEarlyPlayerLevel() const;
    void ShowGuide(int guideId) { PlaceholderCalls::Record("GuideMgr.ShowGuide(" + std::to_string(guideId) + ")"); }
    void ShowHandHint(int hintId) { PlaceholderCalls::Record("GuideMgr.ShowHandHint(" + std::to_string(hintId) + ")"); }

    // Id of the guide being shown: -1 before any guide, 0 after one closed.
    int curGuideId = -1;
    bool guideShowing = false;
};

} // namespace Game
