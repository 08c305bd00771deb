/*
 * Hands out copies of templates and takes them back through two maps: idle copies under the
 * template's id, and copies in use under their own id. CreatePool must have run for a template
 * before Spawn records its copies; Unspawn uses that record to find the way back into the idle
 * list. A copy without a record is destroyed.
 */
#include "game/townkit/BEObjectPool.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace BE {

namespace {

constexpr float kParked = 10000.0f;

void Place(engine::GameObject& object, engine::Transform* parent, const engine::Vector3& position,
           const engine::Quaternion& rotation) {
    object.transform()->SetParent(parent, false);
    object.transform()->SetLocalPosition(position);
    object.transform()->SetLocalRotation(rotation);
}

} // namespace

BEObjectPool* BEObjectPool::Instance() {
    if (instance) return instance;
    engine::GameObject* found = engine::GameObject::Find("ObjectPool");
    auto* pool = found ? found->GetComponent<BEObjectPool>() : nullptr;
    return pool ? pool : engine::GameObject::Create("ObjectPool")->AddComponent<BEObjectPool>();
}

void BEObjectPool::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::GameObject* BEObjectPool::Spawn(engine::GameObject* prefab, engine::Transform* parent,
                                        const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (!prefab) return nullptr;
    const auto pool = pooledObjects.find(prefab->GetInstanceID());
    if (pool == pooledObjects.end()) {
        engine::GameObject* copy = engine::Instantiate(prefab);
        Place(*copy, parent, position, rotation);
        return copy;
    }
    auto& idle = pool->second;
    // Drops copies destroyed elsewhere while idle, which could not be placed again.
    idle.erase(std::remove_if(idle.begin(), idle.end(), [](const auto& entry) { return !entry; }), idle.end());
    engine::GameObject* object = nullptr;
    if (idle.empty()) {
        // An empty list makes one more copy, which joins the pool on its return, so a pool can
        // outgrow its first size.
        object = engine::Instantiate(prefab);
    } else {
        object = idle.front().get();
        idle.erase(idle.begin());
    }
    Place(*object, parent, position, rotation);
    object->SetActive(true);
    spawnedObjects[object->GetInstanceID()] = prefab;
    return object;
}

void BEObjectPool::Unspawn(engine::GameObject* object) {
    if (!object) return;
    const auto spawned = spawnedObjects.find(object->GetInstanceID());
    if (spawned == spawnedObjects.end() || !spawned->second) {
        engine::Object::Destroy(object);
        return;
    }
    // The record is read before it is erased. A second Unspawn of the same copy would find none
    // and destroy it while it is listed as idle.
    pooledObjects[spawned->second->GetInstanceID()].emplace_back(object);
    spawnedObjects.erase(spawned);
    object->transform()->SetParent(transform(), false);
    object->transform()->SetLocalPosition(engine::Vector3(kParked));
    object->SetActive(false);
}

void BEObjectPool::CreatePool(engine::GameObject* prefab, int size) {
    if (!prefab || pooledObjects.contains(prefab->GetInstanceID())) return;
    auto& idle = pooledObjects[prefab->GetInstanceID()];
    // The empty pool is registered by now, so Spawn still records copies of this template.
    if (size < 1) return;
    const bool wasActive = prefab->activeSelf();
    // Copies made from a hidden template start hidden; the template's own state is put back
    // afterwards.
    prefab->SetActive(false);
    while (static_cast<int>(idle.size()) < size) idle.emplace_back(engine::Instantiate(prefab, transform()));
    prefab->SetActive(wasActive);
}

void BEObjectPool::CreateStartupPools() {
    for (const PoolItem& item : Pools) CreatePool(item.prefab.get(), item.size);
}

} // namespace BE
