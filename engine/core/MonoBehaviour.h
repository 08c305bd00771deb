#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <array>
#include <functional>
#include <string>
#include <type_traits>

namespace engine {

class Collider;
struct Collision;

// A scripted component: per-frame hooks, application callbacks, physics callbacks,
// routines and named delayed calls. Copies (clones) take no routines or delayed calls.
class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other), contactMessages_(other.contactMessages_) {}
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

    // The kinds of physics callback a behaviour overrides; only colliders whose objects hold one
    // get contact work of that kind. A Stay bit marks an override of that Stay message itself:
    // pairs whose sides hear none get no per-step Stay work.
    enum ContactMessages : unsigned {
        kTriggerMessages = 1u,
        kCollisionMessages = 2u,
        kTriggerStay = 4u,
        kCollisionStay = 8u
    };
    unsigned contactMessages() const { return contactMessages_; }
    // Records the kinds `Self` overrides (AddComponent calls it; others count as overriding all).
    template <class Self>
    void NoteContactMessages() {
        contactMessages_ = ContactMessagesOf<Self>();
    }

private:
    template <class Self>
    static constexpr unsigned ContactMessagesOf();

    friend class World;
    friend class RoutineScheduler;
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
    // Places in the calls of FixedUpdate, Update and LateUpdate, and the messages found not overridden.
    std::array<std::size_t, 3> callSlots_{static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                          static_cast<std::size_t>(-1)};
    unsigned notOverridden_ = 0;
    unsigned contactMessages_ = kTriggerMessages | kCollisionMessages | kTriggerStay | kCollisionStay;
    int routineCount_ = 0;
    int invokeCount_ = 0;
};

// A message counts as kept when `Self` names the base's declaration of it (an inaccessible or
// overloaded name counts as overridden).
template <class Self>
constexpr unsigned MonoBehaviour::ContactMessagesOf() {
    constexpr bool keepsTriggerStay = requires {
        requires std::is_same_v<decltype(&Self::OnTriggerStay), decltype(&MonoBehaviour::OnTriggerStay)>;
    };
    constexpr bool keepsTriggers = keepsTriggerStay && requires {
        requires std::is_same_v<decltype(&Self::OnTriggerEnter), decltype(&MonoBehaviour::OnTriggerEnter)> &&
            std::is_same_v<decltype(&Self::OnTriggerExit), decltype(&MonoBehaviour::OnTriggerExit)>;
    };
    constexpr bool keepsCollisionStay = requires {
        requires std::is_same_v<decltype(&Self::OnCollisionStay), decltype(&MonoBehaviour::OnCollisionStay)>;
    };
    constexpr bool keepsCollisions = keepsCollisionStay && requires {
        requires std::is_same_v<decltype(&Self::OnCollisionEnter), decltype(&MonoBehaviour::OnCollisionEnter)> &&
            std::is_same_v<decltype(&Self::OnCollisionExit), decltype(&MonoBehaviour::OnCollisionExit)>;
    };
    return (keepsTriggers ? 0u : kTriggerMessages) | (keepsCollisions ? 0u : kCollisionMessages) |
           (keepsTriggerStay ? 0u : kTriggerStay) | (keepsCollisionStay ? 0u : kCollisionStay);
}

} // namespace engine
