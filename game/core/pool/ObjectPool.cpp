/*
 * Fills one queue per tag with inactive copies at Awake and then serves spawns by rotating that
 * queue. A spawned object goes straight to the back, so nothing has to be returned and the oldest
 * one is reused next. Awake must have run before a tag can be found.
 */
#include "game/core/pool/ObjectPool.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"

engine::GameObject* ObjectPool::MakeCopy(const Pool& pool) {
    engine::GameObject* copy = engine::Instantiate(pool.template_.get());
    copy->SetActive(false);
    return copy;
}

void ObjectPool::Awake() {
    Instance = this;
    for (const Pool& pool : pools) {
        auto& queue = poolDictionary[pool.tag];
        for (int i = 0; i < pool.size; ++i) queue.emplace_back(MakeCopy(pool));
    }
}

engine::GameObject* ObjectPool::SpawnFromPool(const std::string& tag, const engine::Vector3& position,
                                              const engine::Quaternion& rotation) {
    auto found = poolDictionary.find(tag);
    if (found == poolDictionary.end()) {
        engine::Debug::LogWarning("Pool with tag " + tag + " doesn't exist.");
        return nullptr;
    }
    Pool* pool = nullptr;
    for (Pool& entry : pools) {
        if (entry.tag == tag) {
            pool = &entry;
            break;
        }
    }
    auto& queue = found->second;
    if (queue.empty() && (!pool || pool->size >= pool->maxSize)) {
        engine::Debug::LogWarning("Pool with tag " + tag + " has reached its maximum size.");
        return nullptr;
    }
    engine::Ref<engine::GameObject> object;
    if (queue.empty()) {
        object = MakeCopy(*pool);
        ++pool->size;
    } else {
        object = queue.front();
        queue.pop_front();
    }
    // An empty reference has already been popped, so it leaves the ring and this call yields none.
    if (!object) return nullptr;
    object->SetActive(true);
    object->transform()->SetPositionAndRotation(position, rotation);
    // With A, B, C queued, A goes out and the order becomes B, C, A, so the fourth spawn takes A
    // again even if it is still in use.
    queue.push_back(object);
    return object.get();
}
