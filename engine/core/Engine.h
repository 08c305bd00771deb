#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Points of the frame where other engine libraries run their systems, in frame order.
enum class FramePhase {
    Input,           // input events
    FixedStep,       // once per fixed step, after FixedUpdate: physics, then its callbacks
    AfterUpdate,     // after Update, routines and Invoke: tweens, animators, timelines
    Render,          // after LateUpdate
    AsyncCompletion, // after deferred destroys and scene loads: web requests, asset loads
};

// The engine loop. Everything runs on the main thread.
// Frame(dt): input, fixed steps (FixedUpdate, FixedStep systems), Start of new components,
// Update, routines (next frame, seconds, predicates, operations), Invoke timers,
// AfterUpdate systems, LateUpdate, Render systems, end-of-frame routines, deferred
// destroys, scene loads, AsyncCompletion systems and queued main-thread work.
class Engine {
public:
    using SystemId = std::uint64_t;

    // Advances one frame by `unscaledDelta` seconds of real time.
    static void Frame(float unscaledDelta);
    // Runs `frames` frames of `unscaledDelta` each.
    static void Step(int frames, float unscaledDelta = 1.0f / 60.0f);

    // Destroys every object and scene, clears routines, timers, cached file resources and
    // time, then calls the reset hooks. Systems, scene builders, template factories and
    // layer names stay registered.
    static void Reset();

    // Lower `order` runs first within a phase.
    static SystemId AddSystem(FramePhase phase, std::string name, std::function<void()> run, int order = 0);
    static void RemoveSystem(SystemId id);
    static void AddResetHook(std::function<void()> hook);

    // Thread-safe: queues work for the main thread (run at the end of the next frame).
    static void RunOnMainThread(std::function<void()> work);

    // Application events: update Application's state and call every enabled MonoBehaviour at
    // once. A state set on Application directly is sent at the start of the next frame.
    static void SetApplicationPause(bool paused);
    static void SetApplicationFocus(bool focused);
    // Calls OnApplicationQuit on every live MonoBehaviour (once per run).
    static void NotifyQuit();
};

} // namespace engine
