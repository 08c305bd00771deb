/*
 * Finds the inert ad component in the loaded scenes or creates it on a new object that survives
 * scene loads.
 */
#include "game/ads/PlatformAdImpl.h"

#include "engine/core/GameObject.h"

namespace Game {

PlatformAdImpl& PlatformAdImpl::Instance() {
    if (auto* found = engine::FindObjectOfType<PlatformAdImpl>(true)) return *found;
    engine::GameObject* holder = engine::GameObject::Create(kObjectName);
    engine::DontDestroyOnLoad(holder);
    return *holder->AddComponent<PlatformAdImpl>();
}

} // namespace Game
