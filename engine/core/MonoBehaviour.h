#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <array>
#include <functional>
#include <string>

namespace engine {

class Collider;
struct Collision;

// A scripted component: per-frame hooks, application callbacks, physics callbacks,
// routines and named delayed calls. Copies (clones) take no routines or delayed calls.
class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other) {}
    ~MonoBehaviour() override;

    // Runs the routine now up to its first wait. Needs an object active in the hierarchy
    // (otherwise logs an error and starts nothing).
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Named delayed calls on scaled time. A repeating call with period <= 0 runs once.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // The base versions do nothing and take the object out of that message's calls (an
    // override does not call them).
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();

    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Raised by the physics library.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

private:
    friend class World;
    friend class RoutineScheduler;
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
    // Places in the calls of FixedUpdate, Update and LateUpdate, and the messages found not overridden.
    std::array<std::size_t, 3> callSlots_{static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                          static_cast<std::size_t>(-1)};
    unsigned notOverridden_ = 0;
    int routineCount_ = 0;
    int invokeCount_ = 0;
};

} // namespace engine
