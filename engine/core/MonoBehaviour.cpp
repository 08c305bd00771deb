/*
 * Passes a script's routines and named delayed calls to the schedulers reached through
 * World::Get(), with the behaviour itself as the host they belong to. The base per-frame messages
 * tell the World that they were reached, which marks them as not overridden.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/World.h"

namespace engine {

MonoBehaviour::~MonoBehaviour() = default;

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return World::Get().routines().Start(*this, std::move(routine));
}

void MonoBehaviour::FixedUpdate() { World::Get().NotOverridden(*this, World::kFixedUpdate); }
void MonoBehaviour::Update() { World::Get().NotOverridden(*this, World::kUpdate); }
void MonoBehaviour::LateUpdate() { World::Get().NotOverridden(*this, World::kLateUpdate); }

void MonoBehaviour::StopCoroutine(const Coroutine& routine) { World::Get().routines().Stop(*this, routine); }

void MonoBehaviour::StopAllCoroutines() { World::Get().routines().StopAll(*this); }

void MonoBehaviour::Invoke(const std::string& name, float delay, std::function<void()> call) {
    // The period of -1.0 marks a single call.
    World::Get().invokes().Add(*this, name, delay, -1.0, std::move(call));
}

void MonoBehaviour::InvokeRepeating(const std::string& name, float delay, float period, std::function<void()> call) {
    // A period of 0.5 is passed on unchanged, while 0 or -2 becomes -1.0 and so runs once.
    World::Get().invokes().Add(*this, name, delay, period > 0.0f ? period : -1.0, std::move(call));
}

void MonoBehaviour::CancelInvoke(const std::string& name) { World::Get().invokes().Cancel(*this, &name); }

// A null name selects all calls of this host.
void MonoBehaviour::CancelInvoke() { World::Get().invokes().Cancel(*this, nullptr); }

bool MonoBehaviour::IsInvoking(const std::string& name) const { return World::Get().invokes().Has(*this, &name); }

bool MonoBehaviour::IsInvoking() const { return World::Get().invokes().Has(*this, nullptr); }

} // namespace engine
