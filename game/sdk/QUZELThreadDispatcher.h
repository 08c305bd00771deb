#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace Game {

// Persistent scene component "QUZELThreadDispatcher": owns the queue of actions that any thread
// hands to the main thread, each run once in a frame pass when its delay has passed.
class QUZELThreadDispatcher : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "QUZELThreadDispatcher";

    // Main thread only: finds or creates the persistent dispatcher object.
    static void Initialize();
    // Any thread: queues an action, run on the main thread once `delaySeconds` have passed;
    // an empty action is ignored. The dispatcher must exist before another thread calls this.
    static void RunOnMainThread(std::function<void()> action, float delaySeconds = 0.0f);
    // The live dispatcher, or none.
    static QUZELThreadDispatcher* Instance() { return instance_.get(); }
    // Number of queued actions not yet run.
    static std::size_t PendingCount();
    // True on the thread that runs the frames (the process's first thread).
    static bool IsMainThread();

protected:
    void Awake() override;
    // Runs the due actions, oldest first, outside the queue's lock; a throwing action is logged
    // and dropped.
    void Update() override;

private:
    struct Entry {
        std::function<void()> action;
        double startTime = 0.0;
        std::int64_t delayMilliseconds = 0;
        bool stamped = false;
        // Starts the delay's count at `now` when the entry has no start time yet.
        bool Due(double now);
    };

    static void EnsureInstance();
    static void ClearQueue();
    void TakeDueEntries();
    static void RunGuarded(std::function<void()>& action);

    static inline engine::Ref<QUZELThreadDispatcher> instance_;
    static inline std::mutex queueMutex_;
    // Newest first, as queued.
    static inline std::vector<Entry> queue_;
    std::vector<std::function<void()>> due_;
};

} // namespace Game
