#pragma once

#include "game/core/PlaceholderCalls.h"
#include "game/core/Singleton.h"

namespace Game {

// Stand-in for the task module until its subsystem is built.
class TaskMgr : public Singleton<TaskMgr> {
public:
    void Init() { PlaceholderCalls::Record("TaskMgr.Init"); }
};

} // namespace Game
