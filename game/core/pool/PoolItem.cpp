/*
 * Caches a copy's trails, callbacks and optional activator at Awake, so spawning and despawning
 * need no component search. OnSpawn and OnDespawn run the callbacks, while SetSpawn and SetDespawn
 * do the switching on and off. Components added through PoolAddComponent are tracked separately
 * and destroyed at despawn.
 */
#include "game/core/pool/PoolItem.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace Game::Pool {

// Only the flag is copied: the cached lists point at the source's own components, and Awake fills
// them anew for this copy.
PoolItem::PoolItem(const PoolItem& other) : MonoBehaviour(other), disabledItem(other.disabledItem) {}

void PoolItem::Awake() {
    for (auto* trail : gameObject()->GetComponentsInChildren<engine::TrailRenderer>()) trails_.emplace_back(trail);
    activator_ = gameObject()->GetComponent<IPoolActivator>();
    for (auto* callback : gameObject()->GetComponentsInChildren<IPoolSpawnCallback>())
        spawnCallbacks_.emplace_back(callback);
    for (auto* callback : gameObject()->GetComponentsInChildren<IPoolDespawnCallback>())
        despawnCallbacks_.emplace_back(callback);
}

void PoolItem::OnSpawn(SpawnPool* pool) {
    // Loops over a copy, so a callback that leads to a change of the list cannot invalidate the
    // iteration.
    const auto callbacks = spawnCallbacks_;
    for (const auto& callback : callbacks) {
        if (callback) callback->OnPoolSpawn(pool);
    }
}

void PoolItem::OnDespawn() {
    for (const auto& trail : trails_) {
        if (trail) trail->Clear();
    }
    const auto callbacks = despawnCallbacks_;
    for (const auto& callback : callbacks) {
        if (callback) callback->OnPoolDespawn();
    }
    // The list is emptied before the loop, because a callback may call PoolDestroyComponent, which
    // erases from it.
    const auto added = std::move(addedComponents_);
    addedComponents_.clear();
    for (const auto& component : added) {
        if (!component) continue;
        // Components added at run time are missing from the list cached at Awake, so they are told
        // here.
        if (auto* despawn = dynamic_cast<IPoolDespawnCallback*>(component.get())) despawn->OnPoolDespawn();
        // Checked again, since the callback may have destroyed its own component.
        if (component) engine::Object::DestroyImmediate(component.get());
    }
}

void PoolItem::SetSpawn() {
    if (activator_) {
        activator_->SpawnFunction(gameObject());
    } else {
        gameObject()->SetActive(true);
    }
}

void PoolItem::SetDespawn() {
    if (activator_) {
        activator_->DespawnFunction(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

void PoolItem::PoolDestroyComponent(engine::Component* component) {
    if (!component) return;
    auto found = std::find_if(addedComponents_.begin(), addedComponents_.end(),
                              [component](const auto& entry) { return entry.get() == component; });
    if (found != addedComponents_.end()) {
        addedComponents_.erase(found);
    } else {
        // A component that was not recorded as added counts as part of the copy itself, so the
        // copy is flagged as altered.
        engine::Debug::LogWarning("对象池内对象组件被删除！！");
        disabledItem = true;
    }
    engine::Object::Destroy(component);
}

} // namespace Game::Pool
