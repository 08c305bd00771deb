#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include <functional>
#include <string>

namespace Game {

// Stand-in for the story dialogue module until its subsystem is built: no dialogue window
// opens; each dialogue asked for is recorded ("StoryDialogueMgr.ShowDialogue(1)") and ends at once.
class StoryDialogueMgr : public Singleton<StoryDialogueMgr> {
public:
    void ShowDialogue(int groupId, const std::function<void()>& onEnd = nullptr) {
        PlaceholderCalls::Record("StoryDialogueMgr.ShowDialogue(" + std::to_string(groupId) + ")");
        if (onEnd) onEnd();
    }
    bool IsIdle() const { return true; }
};

} // namespace Game
