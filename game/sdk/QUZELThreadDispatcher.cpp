/*
 * Moves work onto the main thread through a mutex-guarded static queue. RunOnMainThread adds
 * entries from any thread; each frame Update moves the due ones into due_ under the lock and runs
 * them after releasing it. Delays are measured on the engine's real-time clock, which is read only
 * on the main thread.
 */
#include "game/sdk/QUZELThreadDispatcher.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <exception>
#include <thread>

namespace Game {

namespace {
// Static initialisation runs on the process's first thread, the one that runs the frames.
const std::thread::id kMainThread = std::this_thread::get_id();
} // namespace

bool QUZELThreadDispatcher::IsMainThread() { return std::this_thread::get_id() == kMainThread; }

bool QUZELThreadDispatcher::Entry::Due(double now) {
    if (delayMilliseconds <= 0) return true;
    if (!stamped) {
        startTime = now;
        stamped = true;
    }
    const auto elapsed = static_cast<std::int64_t>((now - startTime) * 1000.0);
    // With a delay of 1500 ms and a start at 10.0 s, a pass at 11.25 s leaves 250 ms and waits;
    // one at 11.5 s leaves 0 and is due.
    return delayMilliseconds - elapsed <= 0;
}

void QUZELThreadDispatcher::Initialize() {
    if (instance_) return;
    // Looks up the object by name and reuses it, whereas EnsureInstance searches by component
    // type.
    engine::GameObject* holder = engine::GameObject::Find(kObjectName);
    if (!holder) holder = engine::GameObject::Create(kObjectName);
    if (auto* existing = holder->GetComponent<QUZELThreadDispatcher>()) {
        instance_ = existing;
        return;
    }
    holder->AddComponent<QUZELThreadDispatcher>();
}

void QUZELThreadDispatcher::EnsureInstance() {
    if (instance_) return;
    if (auto* existing = engine::FindObjectOfType<QUZELThreadDispatcher>()) {
        instance_ = existing;
        return;
    }
    engine::GameObject::Create(kObjectName)->AddComponent<QUZELThreadDispatcher>();
}

void QUZELThreadDispatcher::RunOnMainThread(std::function<void()> action, float delaySeconds) {
    if (!action) return;
    Entry entry{std::move(action)};
    const bool onMainThread = IsMainThread();
    if (delaySeconds > 0.0f) {
        // The fraction of a millisecond is cut off, so 0.0005 s becomes 0 and the entry is due at
        // the next pass.
        entry.delayMilliseconds = static_cast<std::int64_t>(static_cast<double>(delaySeconds) * 1000.0);
        // The engine's clock belongs to the main thread: an entry from another thread starts
        // counting at the next pass.
        entry.stamped = onMainThread;
        if (onMainThread) entry.startTime = engine::Time::realtimeSinceStartupAsDouble();
    }
    // Only the main thread may create the scene object; other threads just queue.
    if (onMainThread) EnsureInstance();
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.insert(queue_.begin(), std::move(entry));
}

std::size_t QUZELThreadDispatcher::PendingCount() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.size();
}

void QUZELThreadDispatcher::ClearQueue() {
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.clear();
}

void QUZELThreadDispatcher::Awake() {
    if (instance_) return;
    instance_ = this;
    if (gameObject()->name != kObjectName) gameObject()->name = kObjectName;
    engine::DontDestroyOnLoad(gameObject());
    // Tests restart the engine in one process: a fresh engine starts with an empty queue.
    static const bool resetHooked = (engine::Engine::AddResetHook([] { ClearQueue(); }), true);
    (void)resetHooked;
}

void QUZELThreadDispatcher::Update() {
    // A second component must not drain the shared queue.
    if (instance_.get() != this) return;
    TakeDueEntries();
    // The lock is free by now, so an action may call RunOnMainThread without deadlocking; what it
    // queues waits for a later pass.
    for (auto& action : due_) RunGuarded(action);
    due_.clear();
}

void QUZELThreadDispatcher::TakeDueEntries() {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    std::lock_guard<std::mutex> lock(queueMutex_);
    // Walks from the back, where the oldest entries are. Erasing shifts only entries already
    // visited, so the remaining indexes stay valid. With the queue C, B, A and B not yet due, A
    // and then C are taken and B stays.
    for (std::size_t index = queue_.size(); index-- > 0;) {
        if (!queue_[index].Due(now)) continue;
        due_.push_back(std::move(queue_[index].action));
        queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void QUZELThreadDispatcher::RunGuarded(std::function<void()>& action) {
    try {
        // Catching here keeps one failing action from stopping those behind it in the same pass.
        action();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("QUZELThreadDispatcher: action failed: ") + error.what());
    } catch (...) {
        engine::Debug::LogError("QUZELThreadDispatcher: action failed");
    }
}

} // namespace Game
