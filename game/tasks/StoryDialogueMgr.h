#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

#include <functional>
#include <string>

namespace Game {

// Stand-in for the story dialogue module until its subsystem is built.
class StoryDialogueMgr : public Singleton<StoryDialogueMgr> {
public:
    void ShowDialogue(int groupId, const std::function<void()>& onEnd) {
        PlaceholderCalls::Record("StoryDialogueMgr.ShowDialogue(" + std::to_string(groupId) + ")");
        if (onEnd) onEnd();
    }
};

} // namespace Game
