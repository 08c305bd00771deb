#pragma once

#include <functional>
#include <vector>

namespace engine {

// Work that finishes over later frames (scene loads, web requests, asset loads). Its owner
// reports progress and completes it on the main thread; `completed` listeners run at
// completion, or at once when added to a finished operation.
class AsyncOperation {
public:
    using Listener = std::function<void(AsyncOperation&)>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    int priority = 0;

    void AddCompleted(Listener listener);

    // For the operation's owner.
    void SetProgress(float progress) { progress_ = progress; }
    // Sets progress 1 and done, then calls the listeners (once).
    void Complete();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<Listener> listeners_;
};

} // namespace engine
