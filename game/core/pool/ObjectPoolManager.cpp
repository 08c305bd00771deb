/*
 * Forwards a spawn to the pool registered under its tag, using a map built at Awake, where a later
 * entry with the same tag replaces an earlier one.
 */
#include "game/core/pool/ObjectPoolManager.h"

#include "engine/core/Debug.h"

void ObjectPoolManager::Awake() {
    Instance = this;
    for (const PoolInfo& info : pools) byTag_[info.tag] = info.pool;
}

engine::GameObject* ObjectPoolManager::SpawnFromPool(const std::string& tag, const engine::Vector3& position,
                                                     const engine::Quaternion& rotation) {
    auto found = byTag_.find(tag);
    if (found == byTag_.end() || !found->second) {
        engine::Debug::LogWarning("Pool with tag " + tag + " doesn't exist.");
        return nullptr;
    }
    // The tag is looked up again inside that pool, so both configurations must use the same tag.
    return found->second->SpawnFromPool(tag, position, rotation);
}

void ObjectPoolManager::DespawnToPool(engine::GameObject* object) {
    if (object) object->SetActive(false);
}
