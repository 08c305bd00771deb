#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class MonoBehaviour;
class RoutineTask;

// Runs routines: starts them on a host, resumes them when their wait is over (in the
// routine phase, or at end of frame), stops them with their host.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    Coroutine Start(MonoBehaviour& host, Routine routine);
    void Stop(MonoBehaviour& host, const Coroutine& routine);
    void StopAll(MonoBehaviour& host);
    bool Running(std::uint64_t id) const;
    // Called from inside a routine's co_await.
    void Suspend(WaitRequest request);

    void ResumeWaiting();
    void ResumeEndOfFrame();
    // Drops finished tasks.
    void Compact();
    void Clear();

private:
    bool WaitIsOver(const RoutineTask& task) const;
    void Run(RoutineTask& task);
    void StopTask(RoutineTask& task);
    void Finish(RoutineTask& task);

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::unordered_map<std::uint64_t, RoutineTask*> byId_;
    std::vector<RoutineTask*> endOfFrame_;
    std::vector<RoutineTask*> endOfFrameRunning_;
    RoutineTask* current_ = nullptr;
    std::uint64_t nextId_ = 1;
};

} // namespace engine
