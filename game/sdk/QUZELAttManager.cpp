/*
 * Holds a single completion handler between StartAuthorization and OnAuthorizationCompleted, which
 * hands it the status.
 */
#include "game/sdk/QUZELAttManager.h"

#include "engine/core/GameObject.h"

#include <stdexcept>

namespace Game {

QUZELAttManager* QUZELAttManager::Instance() {
    if (instance_) return instance_.get();
    if (QUZELAttManager* found = engine::FindObjectOfType<QUZELAttManager>()) return instance_ = found, found;
    engine::GameObject* holder = engine::GameObject::Create(objectName);
    engine::Object::DontDestroyOnLoad(holder);
    return holder->AddComponent<QUZELAttManager>();
}

void QUZELAttManager::Awake() {
    if (!instance_) instance_ = this;
}

void QUZELAttManager::StartAuthorization(Completion completion) {
    if (completion_) throw std::logic_error("Login called while another login is in progress");
    completion_ = std::move(completion);
}

void QUZELAttManager::OnAuthorizationCompleted(TrackingAuthStatus status) {
    if (!completion_) return;
    Completion completion = std::move(completion_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly. Doing this
    // before the call lets the handler start a new request itself.
    completion_ = nullptr;
    completion(status);
}

} // namespace Game
