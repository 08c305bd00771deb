#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
class RoutineTask;

// What a suspended routine waits for.
enum class WaitKind {
    NextFrame,
    Seconds,         // scaled time
    SecondsRealtime, // unscaled real time
    EndOfFrame,
    Until,          // predicate true
    While,          // predicate false
    AsyncOperation, // operation done
    Routine,        // nested routine finished
};

struct WaitRequest {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> predicate;
    std::shared_ptr<engine::AsyncOperation> operation;
    std::coroutine_handle<> child; // Routine: the nested routine to run
};

// Hands a wait to the task that is resuming the current routine.
void SuspendCurrentRoutine(WaitRequest request);

// A wait as an awaitable: `co_await WaitForSeconds(1)`.
struct RoutineWait {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) { SuspendCurrentRoutine(std::move(request)); }
    void await_resume() const noexcept {}
};

inline RoutineWait MakeWait(WaitKind kind, double seconds = 0.0, std::function<bool()> predicate = nullptr) {
    RoutineWait wait;
    wait.request.kind = kind;
    wait.request.seconds = seconds;
    wait.request.predicate = std::move(predicate);
    return wait;
}
inline RoutineWait NextFrame() { return MakeWait(WaitKind::NextFrame); }
inline RoutineWait WaitForSeconds(double seconds) { return MakeWait(WaitKind::Seconds, seconds); }
inline RoutineWait WaitForSecondsRealtime(double seconds) { return MakeWait(WaitKind::SecondsRealtime, seconds); }
inline RoutineWait WaitForEndOfFrame() { return MakeWait(WaitKind::EndOfFrame); }
// g++ 12 destroys a closure temporary written inside a co_await operand twice. A predicate
// that captures anything with a destructor (a Ref, a shared_ptr, a string) must be named first:
//   engine::RoutineWait wait = engine::WaitUntil([ref] { ... }); co_await wait;
inline RoutineWait WaitUntil(std::function<bool()> predicate) {
    return MakeWait(WaitKind::Until, 0.0, std::move(predicate));
}
inline RoutineWait WaitWhile(std::function<bool()> predicate) {
    return MakeWait(WaitKind::While, 0.0, std::move(predicate));
}
RoutineWait WaitFor(std::shared_ptr<AsyncOperation> operation);

// Handle of a started routine, for StopCoroutine. Empty when nothing was started.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Coroutine&) const = default;
    // True while the routine has neither finished nor been stopped.
    bool running() const;

private:
    std::uint64_t id_ = 0;
};

// A coroutine run by the engine on a host component (MonoBehaviour::StartCoroutine).
// Inside one: co_await any wait above, an AsyncOperation (shared_ptr or reference), or
// another Routine (which runs to its end inside the caller), or a started Coroutine handle;
// `co_yield nullptr` waits a frame.
class Routine {
public:
    struct promise_type {
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineWait yield_value(std::nullptr_t) { return NextFrame(); }

        RoutineWait await_transform(RoutineWait wait) { return wait; }
        RoutineWait await_transform(std::shared_ptr<AsyncOperation> operation) { return WaitFor(std::move(operation)); }
        template <class Op>
        RoutineWait await_transform(const std::shared_ptr<Op>& operation) {
            return WaitFor(std::static_pointer_cast<AsyncOperation>(operation));
        }
        RoutineWait await_transform(AsyncOperation& operation);
        RoutineWait await_transform(Routine&& child);
        RoutineWait await_transform(Routine& child) { return await_transform(std::move(child)); }
        // Waits until a routine started elsewhere has finished or been stopped.
        RoutineWait await_transform(Coroutine started) {
            return WaitWhile([started] { return started.running(); });
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Gives up ownership of the coroutine frame (to a task).
    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

} // namespace engine
