#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class MonoBehaviour;

// One started routine: its stack of nested coroutine frames (innermost last), its host and
// what it waits for.
class RoutineTask {
public:
    RoutineTask(std::uint64_t id, MonoBehaviour* host, Routine::Handle root) : id(id), host(host) {
        stack.push_back(root);
    }
    ~RoutineTask();
    RoutineTask(const RoutineTask&) = delete;
    RoutineTask& operator=(const RoutineTask&) = delete;

    // Destroys every frame, innermost first.
    void DestroyFrames();

    std::uint64_t id;
    MonoBehaviour* host;
    std::vector<Routine::Handle> stack;
    WaitRequest wait;
    int waitFrame = 0;
    double waitUntil = 0.0;
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
    bool suspended = false;
};

} // namespace engine
