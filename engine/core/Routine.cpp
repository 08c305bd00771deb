/*
 * Turns whatever a routine awaits into a WaitRequest and manages ownership of coroutine frames. On
 * suspension the request goes to the World's scheduler, which decides when the routine resumes.
 */
#include "engine/core/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/World.h"

namespace engine {

void SuspendCurrentRoutine(WaitRequest request) { World::Get().routines().Suspend(std::move(request)); }

RoutineWait WaitFor(std::shared_ptr<AsyncOperation> operation) {
    WaitRequest request;
    request.kind = WaitKind::AsyncOperation;
    request.operation = std::move(operation);
    RoutineWait wait;
    wait.request = std::move(request);
    return wait;
}

RoutineWait Routine::promise_type::await_transform(AsyncOperation& operation) {
    // Not owned: the caller keeps the operation alive while waiting.
    return WaitFor(std::shared_ptr<AsyncOperation>(std::shared_ptr<AsyncOperation>(), &operation));
}

RoutineWait Routine::promise_type::await_transform(Routine&& child) {
    WaitRequest request;
    request.kind = WaitKind::Routine;
    // Release empties the child, so its destructor leaves alone the frame that the task is about
    // to run.
    request.child = child.Release();
    RoutineWait wait;
    wait.request = std::move(request);
    return wait;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, or it would leak.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Id 0 means nothing was started and is answered without touching the World.
bool Coroutine::running() const { return id_ != 0 && World::Get().routines().Running(id_); }

} // namespace engine
