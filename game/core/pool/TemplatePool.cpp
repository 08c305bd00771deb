/*
 * Recycles copies of one template by moving them between a spawned and a despawned list.
 * SpawnInstance reuses the longest-waiting copy and makes a new one only when none waits;
 * DespawnInstance puts a copy back and may start the culling routine. Preloading is a spawn
 * followed at once by a silent despawn. The owning spawnPool must be set before any of this, since
 * it supplies the group, the delegates and the coroutines.
 */
#include "game/core/pool/TemplatePool.h"

#include "engine/core/Debug.h"
#include "game/core/pool/PoolItem.h"
#include "game/core/pool/SpawnHooks.h"
#include "game/core/pool/SpawnPool.h"

#include <algorithm>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>

namespace Game::Pool {
namespace {

bool Contains(const std::vector<engine::Ref<engine::Transform>>& list, const engine::Transform* instance) {
    return std::any_of(list.begin(), list.end(), [instance](const auto& entry) { return entry.get() == instance; });
}

void Remove(std::vector<engine::Ref<engine::Transform>>& list, const engine::Transform* instance) {
    auto found =
        std::find_if(list.begin(), list.end(), [instance](const auto& entry) { return entry.get() == instance; });
    if (found != list.end()) list.erase(found);
}

void SetLayerRecursively(engine::Transform* transform, int layer) {
    transform->gameObject()->layer = layer;
    for (engine::Transform* child : transform->children()) SetLayerRecursively(child, layer);
}

} // namespace

TemplatePool::TemplatePool(engine::Transform* templateTransform)
    : template_(templateTransform), templateObject(templateTransform ? templateTransform->gameObject() : nullptr) {}

bool TemplatePool::HoldsSpawned(const engine::Transform* instance) const { return Contains(_spawned, instance); }

bool TemplatePool::HoldsDespawned(const engine::Transform* instance) const { return Contains(_despawned, instance); }

engine::Transform* TemplatePool::SpawnInstance(const engine::Vector3& position, const engine::Quaternion& rotation) {
    // In FIFO mode a full pool gives up its oldest spawned copy first, so that the request below
    // can be served by reuse instead of failing at the limit.
    if (limitInstances && limitFIFO && static_cast<int>(_spawned.size()) >= limitAmount && !_spawned.empty()) {
        spawnPool->Despawn(_spawned.front().get());
    }
    // Waiting copies may have been destroyed elsewhere; their empty references are dropped so that
    // the front entry is usable.
    std::erase_if(_despawned, [](const auto& entry) { return !entry; });
    if (_despawned.empty()) return SpawnNew(position, rotation);
    engine::Transform* instance = _despawned.front().get();
    _despawned.erase(_despawned.begin());
    _spawned.emplace_back(instance);
    instance->SetPositionAndRotation(position, rotation);
    if (auto* item = instance->GetComponent<PoolItem>()) item->SetSpawn();
    return instance;
}

engine::Transform* TemplatePool::SpawnNew(engine::Vector3 position, engine::Quaternion rotation) {
    // Both lists count towards the limit, so waiting copies use it up during preloading. Callers
    // must handle the null result.
    if (limitInstances && totalCount() >= limitAmount) return nullptr;
    engine::Transform* group = spawnPool->group.get();
    // A position within about 0.00001 of the origin, or a near-identity rotation, stands for "not
    // given" and takes the group's pose. A reused copy gets the requested pose unchanged.
    if (glm::dot(position, position) < 1e-10f) position = group->position();
    if (glm::dot(rotation, engine::QuaternionUtil::identity()) > 0.999999f) rotation = group->rotation();

    engine::GameObject* copy = spawnPool->instantiateDelegates
                                   ? spawnPool->instantiateDelegates(templateObject.get(), position, rotation)
                                   : SpawnHooks::Instantiate(templateObject.get(), position, rotation);
    copy->SetActive(true);
    copy->AddComponent<PoolItem>();
    char number[16];
    // Numbered before the copy joins a list: with four copies held, the next name ends in "005".
    // Numbers can repeat after copies have been destroyed.
    std::snprintf(number, sizeof number, "%03d", totalCount() + 1);
    copy->name = templateObject->name + number;
    engine::Transform* instance = copy->transform();
    if (!spawnPool->dontReparent) instance->SetParent(group, !instance->isRect());
    if (spawnPool->matchPoolScale) instance->SetLocalScale(engine::Vector3(1.0f));
    if (spawnPool->matchPoolLayer) SetLayerRecursively(instance, spawnPool->gameObject()->layer);
    _spawned.emplace_back(instance);
    return instance;
}

bool TemplatePool::DespawnInstance(engine::Transform* instance, bool sendCallbacks) {
    Remove(_spawned, instance);
    auto* item = instance->GetComponent<PoolItem>();
    // A disabled item is destroyed instead of waiting for reuse, so it ends up in neither list.
    if (item && item->disabledItem) {
        DestroyCopy(instance->gameObject());
        return true;
    }
    // The copy is already in the waiting list when its despawn callbacks run.
    _despawned.emplace_back(instance);
    if (item) {
        if (sendCallbacks) item->OnDespawn();
        item->SetDespawn();
    }
    // The flag keeps later despawns from starting a second routine while one is running.
    if (cullDespawned && !cullingActive && totalCount() > cullAbove) {
        cullingActive = true;
        spawnPool->StartCoroutine(CullDespawned());
    }
    return true;
}

void TemplatePool::DestroyCopy(engine::GameObject* object) {
    spawnPool->destroyDelegates ? spawnPool->destroyDelegates(object) : SpawnHooks::Destroy(object);
}

// Waits cullDelay seconds before each pass, then destroys the oldest waiting copies. With 58
// copies, cullAbove 50 and cullMaxPerPass 5, the passes leave 53 and then 50, provided enough
// copies are waiting. Spawned copies are not touched, so while nothing waits a pass removes
// nothing and the routine keeps going.
engine::Routine TemplatePool::CullDespawned() {
    while (totalCount() > cullAbove) {
        co_await engine::WaitForSeconds(cullDelay);
        std::erase_if(_despawned, [](const auto& entry) { return !entry; });
        for (int culled = 0; culled < cullMaxPerPass && totalCount() > cullAbove && !_despawned.empty(); ++culled) {
            engine::GameObject* oldest = _despawned.front()->gameObject();
            _despawned.erase(_despawned.begin());
            DestroyCopy(oldest);
        }
    }
    cullingActive = false;
}

bool TemplatePool::PreloadOne() {
    // The zero position and identity rotation make SpawnNew use the group's pose.
    engine::Transform* instance = SpawnNew(engine::Vector3(0.0f), engine::QuaternionUtil::identity());
    if (!instance) return false;
    DespawnInstance(instance, false);
    return true;
}

void TemplatePool::PreloadInstances() {
    if (_preloaded) return;
    // Set before any copy is made, so preloading starts at most once per pool.
    _preloaded = true;
    if (preloadTime) {
        spawnPool->StartCoroutine(PreloadOverFrames());
        return;
    }
    // PreloadOne returns false at the instance limit, which ends the loop even if preloadAmount is
    // higher.
    while (totalCount() < preloadAmount && PreloadOne()) {}
}

// The missing copies in `preloadFrames` batches (the last takes the remainder), one copy a frame.
engine::Routine TemplatePool::PreloadOverFrames() {
    if (preloadDelay > 0.0f) co_await engine::WaitForSeconds(preloadDelay);
    // Counted after the delay, so copies made in the meantime reduce the work.
    const int missing = preloadAmount - totalCount();
    if (missing <= 0) co_return;
    const int batches = std::max(preloadFrames, 1);
    for (int batch = 0; batch < batches; ++batch) {
        // Seven missing copies in three batches give sizes 2, 2 and 3.
        const int size = missing / batches + (batch == batches - 1 ? missing % batches : 0);
        for (int made = 0; made < size; ++made) {
            PreloadOne();
            co_await engine::NextFrame();
        }
        // Spawns made between frames can push the total past preloadAmount; the remaining batches
        // are then dropped.
        if (totalCount() > preloadAmount) break;
    }
}

void TemplatePool::SelfDestruct() {
    for (auto* list : {&_spawned, &_despawned}) {
        for (const auto& instance : *list) {
            if (instance) SpawnHooks::Destroy(instance->gameObject());
        }
        list->clear();
    }
}

} // namespace Game::Pool
